/*
 * Draws the gradient of a picked base colour and stores that colour's index in donnees.inf. The
 * constructor builds the controls, reads the record for the language and the previous code, then
 * paints the fixed red scale and the grid. A left click goes through SetForegroundIndex, which
 * marks the cell and calls CColorGrid1Change to repaint the swatch row by row while the progress
 * bar advances. A pick changes memory alone; the record is written when SpeedButton2 is clicked.
 * The record and its code live at file scope, so they outlast the form.
 */
#include "plugins/degrades/TForm12.h"

#include <cstring>

#include "family/Ressource.h"
#include "plugins/commun/Echange.h"

namespace degrades {
namespace {

// The unit's state, kept while the library is loaded.
std::uint8_t nuancier[84] = {};
// Holds the code read at opening until a colour is picked, so confirming without a pick writes the
// same code back.
std::int32_t code_degrade = 0;
std::int32_t langue = 0;

// Two integers of the record are used here: the colour code at offset 0 and the language at offset
// 4. The other 76 bytes must survive from this read to the next write, because ecrit_nuancier
// replaces the file with the whole buffer.
void lit_nuancier() { plugins::lit_record("donnees.inf", nuancier, sizeof nuancier); }
bool ecrit_nuancier() { return plugins::ecrit_record("donnees.inf", nuancier, sizeof nuancier); }

constexpr int kLargeurNuance = 209, kHauteurNuance = 255;

// The position in this table is also the grid cell, the case number in CColorGrid1Change and the
// code saved in donnees.inf, so reordering it would change the meaning of stored codes.
const TColor kCouleurs[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

TLabel* etiquette(TForm12* f, TWinControl* parent, const char* nom, int x, int y, const char* texte) {
  auto* l = ostrel::etiquette(f, parent, nom, x, y, texte, 110, 14);
  l->Font()->SetName("Times New Roman");
  l->Font()->SetStyle(fsBold);
  l->Font()->SetColor(RGB(128, 0, 0));
  return l;
}

TSpeedButton* bouton(TForm12* f, TWinControl* parent, const char* nom, int y, const char* texte,
                     const char* conseil) {
  auto* b = ostrel::bouton(f, parent, nom, 232, y, 113, 18, texte);
  b->SetHint(conseil);
  b->SetShowHint(true);
  return b;
}

}  // namespace

// An index outside 0 to 15 gives black instead of reading past the table.
TColor couleur_de_base(int index) { return index >= 0 && index < 16 ? kCouleurs[index] : clBlack; }

TForm12::TForm12(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form12");
    SetCaption("Nuancier de couleurs");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetClientSize(394, 350);
    SetPosition(poScreenCenter);
    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetBounds(8, 0, 369, 337);
    Simple = new TTabSheet(this);
    Simple->SetName("Simple");
    Simple->SetPageControl(PageControl1);
    Simple->SetCaption("Nuancier de Couleurs");
    Image3 = new TImage(this);
    Image3->SetName("Image3");
    Image3->SetParent(Simple);
    Image3->SetBounds(8, 16, kLargeurNuance, kHauteurNuance);
    Label2 = etiquette(this, Simple, "Label2", 235, 2, "Couleurs d'arrivées");
    Image7 = new TImage(this);
    Image7->SetName("Image7");
    Image7->SetParent(Simple);
    Image7->SetBounds(232, 18, 113, 219);
    Label1 = etiquette(this, Simple, "Label1", 235, 238, "Couleurs de départs");
    SpeedButton2 = bouton(this, Simple, "SpeedButton2", 261, "Sélection et sortie",
                          "Sélection du nuancier en cours et retour");
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1 = bouton(this, Simple, "SpeedButton1", 285, "Sortie", "Sortie sans sélection");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(Simple);
    ProgressBar1->SetBounds(8, 277, 208, 10);
    ProgressBar1->SetMax(255);
    ProgressBar1->SetStep(1);
    CColorGrid1 = new TImage(this);
    CColorGrid1->SetName("CColorGrid1");
    CColorGrid1->SetParent(Simple);
    CColorGrid1->SetBounds(8, 290, 208, 15);
    CColorGrid1->SetHint("Couleur de base");
    CColorGrid1->SetShowHint(true);
    CColorGrid1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      CColorGrid1MouseDown(s, b, sh, x, y);
    };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  }

  // Opening.
  lit_nuancier();
  // The language comes from the exchange record here, not from lit_langue. A value other than 0 or
  // 1 leaves the French captions set during construction.
  langue = plugins::lit_entier(nuancier, 4);
  code_degrade = plugins::lit_entier(nuancier, 0);
  if (langue == 0) {
    SetCaption("Nuancier de couleurs");
    SpeedButton2->SetCaption("Sélection et sortie");
    SpeedButton2->SetHint("Sélection du nuancier en cours et sortie");
    SpeedButton1->SetCaption("Sortie");
    SpeedButton1->SetHint("Sortie sans sélection");
    CColorGrid1->SetHint("Couleurs de base");
  } else if (langue == 1) {
    SetCaption("Nuancier of colors");
    SpeedButton2->SetCaption("Selection and Exit");
    SpeedButton2->SetHint("Selection of the nuancier in progress and Exit");
    SpeedButton1->SetCaption("Exit");
    SpeedButton1->SetHint("Exit without selection");
    CColorGrid1->SetHint("Colors basic");
  }
  // Both bitmaps need a size before anything is drawn on them. The white fill is what the swatch
  // shows until a first colour is picked.
  for (TImage* image : {Image3, Image7}) {
    TBitmap* b = image->Picture()->Bitmap();
    b->SetSize(image->Width(), image->Height());
    b->Canvas()->Brush()->SetColor(clWhite);
    b->Canvas()->FillRect(Rect(0, 0, image->Width(), image->Height()));
  }
  TCanvas* c = Image7->Picture()->Bitmap()->Canvas();
  // One row per value, paling upwards: k = 255 paints row 0 white, k = 38 paints row 217 as
  // RGB(255, 38, 38).
  for (int k = 255; k >= 38; --k) {
    c->Brush()->SetColor(RGB(255, k, k));
    c->FillRect(Rect(0, 255 - k, 113, 256 - k));
  }
  dessine_grille();
}

void TForm12::dessine_grille() {
  TBitmap* b = CColorGrid1->Picture()->Bitmap();
  b->SetSize(208, 15);
  TCanvas* c = b->Canvas();
  // Sixteen cells of 13 pixels fill the 208-pixel width exactly. All of them are repainted at each
  // call, which also wipes the mark of the previous pick.
  for (int i = 0; i < 16; ++i) {
    c->Brush()->SetColor(kCouleurs[i]);
    c->FillRect(Rect(i * 13, 0, i * 13 + 13, 15));
    c->Brush()->SetColor(clGray);
    c->FrameRect(Rect(i * 13, 0, i * 13 + 13, 15));
  }
  if (premier_plan_ >= 0) {
    // The picked colour is marked by a frame of the opposite brightness.
    c->Brush()->SetColor(premier_plan_ == 0 || premier_plan_ == 4 || premier_plan_ == 1 ? clWhite : clBlack);
    // The mark sits one pixel inside the grey border: for index 4 the cell spans x 52 to 65 and
    // the mark 53 to 64.
    c->FrameRect(Rect(premier_plan_ * 13 + 1, 1, premier_plan_ * 13 + 12, 14));
  }
}

// An index outside the grid is ignored and the current pick stays. premier_plan_ is set first
// because both the grid and the gradient read it.
void TForm12::SetForegroundIndex(int index) {
  if (index < 0 || index > 15) return;
  premier_plan_ = index;
  dessine_grille();
  CColorGrid1Change(CColorGrid1);
}

void TForm12::CColorGrid1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int) {
  if (Button != mbLeft) return;
  // Equivalent to X / 13: X = 12 gives 0, 13 gives 1 and 207 gives 15. A position beyond either
  // edge is clamped to the nearest cell.
  const int index = X * 16 / 208;
  SetForegroundIndex(index < 0 ? 0 : index > 15 ? 15 : index);
}

// Paints one row of the swatch across its full width. A row outside the bitmap is skipped but
// still advances the bar, so the step count depends on the loops alone.
void TForm12::ligne(int rang, int r, int g, int b) {
  if (rang >= 0 && rang < kHauteurNuance) {
    TCanvas* c = Image3->Picture()->Bitmap()->Canvas();
    c->Brush()->SetColor(RGB(r, g, b));
    c->FillRect(Rect(0, rang, kLargeurNuance, rang + 1));
  }
  ProgressBar1->StepIt();
}

void TForm12::CColorGrid1Change(TObject*) {
  const int index = premier_plan_;
  if (index < 0) return;
  ProgressBar1->SetPosition(0);
  code_degrade = index;
  // The number of StepIt calls each case makes, so the bar ends full. Index 1 makes 128 + 191 =
  // 319 and index 7 makes 65; change a loop's bounds and its entry here must follow.
  static const int lignes[16] = {255, 319, 383, 383, 383, 383, 192, 65,
                                 255, 255, 255, 255, 255, 383, 255, 255};
  // True where the loops leave rows at the top unpainted. Without the white fill those rows would
  // keep the previous gradient.
  static const bool blanc_avant[16] = {false, true,  true,  true, true,  true, true,  false,
                                       false, false, true,  true, false, true, true,  false};
  ProgressBar1->SetMax(lignes[index]);
  TCanvas* c = Image3->Picture()->Bitmap()->Canvas();
  if (blanc_avant[index]) {
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, kLargeurNuance, kHauteurNuance));
  }
  switch (index) {
    case 0:
    case 8:
      for (int k = 255; k >= 1; --k) ligne(255 - k, k, k, k);
      break;
    case 1:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 125 + k, 0, 64 + k);
      // k starts at 64 to join the first loop at row 128, and ends at row 33 with a near-white
      // colour; the rows above stay white from the fill.
      for (int k = 64; k <= 254; ++k) ligne(160 - k / 2, 255, k, 126 + k / 2);
      break;
    case 2:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 0, 128 + k, 0);
      // The upper half squeezes 255 values into 128 rows: k = 2 and k = 3 both land on row 127 and
      // the later one remains. Both loops meet at row 128 with the same pure green.
      for (int k = 0; k <= 254; ++k) ligne(128 - k / 2, k, 255, k);
      break;
    case 3:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 128 + k, 128 + k, 0);
      for (int k = 0; k <= 254; ++k) ligne(128 - k / 2, 255, 255, k);
      break;
    case 4:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 64 + k / 2, 0, 128 + k);
      for (int k = 0; k <= 254; ++k) ligne(128 - k / 2, 128 + k / 2, k, 255);
      break;
    case 5:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 128 + k, 0, 128 + k);
      for (int k = 0; k <= 254; ++k) ligne(128 - k / 2, 255, k, 255);
      break;
    case 6:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 64 + k, 128 + k, 128 + k);
      // Reaches white at row 65, so the prefilled rows above it continue the gradient without a
      // visible edge.
      for (int k = 0; k <= 63; ++k) ligne(128 - k, 192 + k, 255, 255);
      break;
    case 7:
      // Paints four rows per value directly instead of calling ligne, so that the bar steps once
      // per group. The range test is needed at the bottom: k = 190 starts at row 252 and has room
      // for three rows, while 189 and 188 draw nothing.
      for (int k = 252; k >= 188; --k) {
        const int r = 4 * (253 - k);
        const int greys[4] = {k, k + 3, k + 2, k + 1};
        for (int j = 0; j < 4; ++j)
          if (r + j >= 0 && r + j < kHauteurNuance) {
            c->Brush()->SetColor(RGB(greys[j], greys[j], greys[j]));
            c->FillRect(Rect(0, r + j, kLargeurNuance, r + j + 1));
          }
        ProgressBar1->StepIt();
      }
      break;
    case 9:
      for (int k = 255; k >= 1; --k) ligne(255 - k, 255, k, k);
      break;
    case 10:
      for (int k = 0; k <= 254; ++k) ligne(255 - k, k, 255, k);
      break;
    case 11:
      for (int k = 0; k <= 254; ++k) ligne(255 - k, 255, 255, k);
      break;
    case 12:
      for (int k = 255; k >= 1; --k) ligne(255 - k, k, k, 255);
      break;
    case 13:
      for (int k = 0; k <= 127; ++k) ligne(255 - k, 125 + k, 0, 64 + k);
      for (int k = 0; k <= 254; ++k) ligne(255 - k, 255, k, 126 + k / 2);
      break;
    case 14:
      for (int k = 0; k <= 254; ++k) ligne(255 - k, k, 255, 255);
      break;
    case 15:
      // The row number is the grey level, so the light end is at the bottom, the reverse of cases
      // 0 and 8.
      for (int k = 255; k >= 1; --k) ligne(k, k, k, k);
      break;
    default:
      break;
  }
}

void TForm12::SpeedButton2Click(TObject*) {
  // Just the first four bytes change; the rest goes back as it was read at opening.
  plugins::ecrit_entier(nuancier, 0, code_degrade);
  ecrit_nuancier();
  Close();
}

void TForm12::SpeedButton1Click(TObject*) {
  Close();
}

// The window shows no close box; one the window manager closes anyway is "Sortie".
void TForm12::FormClose(TObject*, TCloseAction&) {}

}  // namespace degrades
