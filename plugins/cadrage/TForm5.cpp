/*
 * Shows a picture on a page beneath a background page and lets the user shift it by dragging or
 * with two offset controls. The constructor builds the controls, loads temp.bmp as the page and
 * copy.bmp as the background, and keeps the unshifted picture in image_origine. Each move wipes
 * the page and draws that picture again at the new offset, after which the background is
 * repainted, at once while dragging or by a short timer otherwise. OK saves the page to temp.bmp.
 * CADRAGE_NORVIK selects at compile time between a page sized from the screen and a fixed one.
 */
#include "plugins/cadrage/TForm5.h"

#include <algorithm>
#include <memory>

#include "family/Ressource.h"
#include "platform/win32/Files.h"

namespace cadrage {
namespace {

#ifdef CADRAGE_NORVIK
// Width of the left panel, and also the x at which both images start, so that the panel does not
// cover them.
constexpr int kPanneau = 120;
#else
constexpr int kPanneau = 57;
// The path of the last file chosen with "Open".
std::string dernier_fichier;
#endif

// Only kinds this platform reads (no metafiles).
constexpr const char* kFiltre =
    "Tout (*.jpg;*.jpeg;*.bmp;*.ico)|*.jpg;*.jpeg;*.bmp;*.ico|Fichier image JPEG (*.jpg)|*.jpg|"
    "Fichier image JPEG (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icônes (*.ico)|*.ico";

// The rectangle carries left, top, width and height, not four edges: {16, 264, 81, 22} is a button
// 81 wide and 22 high.
TSpeedButton* bouton(TForm5* f, TWinControl* parent, const char* nom, TRect r, const char* texte,
                     const char* conseil) {
  auto* b = ostrel::bouton(f, parent, nom, r.Left, r.Top, r.Right, r.Bottom, texte);
  b->SetHint(conseil);
  b->SetShowHint(true);
  return b;
}

TLabel* etiquette(TForm5* f, TWinControl* parent, const char* nom, int x, int y, const char* texte,
                  bool gras) {
  auto* l = ostrel::etiquette(f, parent, nom, x, y, texte);
  if (gras) l->Font()->SetStyle(fsBold);
  return l;
}

// Our own decorative strip: a soft vertical gradient with a frame of stitches.
void dessine_decor(TImage* image) {
  TBitmap* b = image->Picture()->Bitmap();
  b->SetSize(44, 201);
  TCanvas* c = b->Canvas();
  for (int y = 0; y < 201; ++y) {
    // The divisors keep each component within a byte: from (70, 90, 150) at the top to (136, 140,
    // 200) at y = 200.
    c->Brush()->SetColor(RGB(70 + y / 3, 90 + y / 4, 150 + y / 4));
    c->FillRect(Rect(0, y, 44, y + 1));
  }
  c->Pen()->SetColor(clWhite);
  // Stitches of 4 pixels with gaps of 4, down both sides.
  for (int y = 6; y < 195; y += 8) {
    c->MoveTo(5, y);
    c->LineTo(5, y + 4);
    c->MoveTo(38, y);
    c->LineTo(38, y + 4);
  }
  c->Brush()->SetColor(RGB(240, 220, 170));
  c->Ellipse(12, 90, 32, 110);
}

}  // namespace

// Nothing is scaled and the top left corner stays in place. A 600 x 400 picture taken to 470 x 650
// loses 130 columns at the right and gains 250 white rows below.
void ajuste(TBitmap* b, int w, int h) {
  TBitmap nouvelle;
  nouvelle.SetSize(w, h);
  nouvelle.Canvas()->Brush()->SetColor(clWhite);
  nouvelle.Canvas()->FillRect(Rect(0, 0, w, h));
  if (!b->Empty()) {
    TBitmap source(*b);
    // Drawn opaque, as transparent pixels would otherwise show the white fill instead of their own
    // colour.
    source.SetTransparent(false);
    nouvelle.Canvas()->Draw(0, 0, &source);
  }
  // The content is replaced inside the caller's bitmap, so pointers to it, such as `page` in the
  // constructor, remain usable.
  b->Assign(&nouvelle);
}

TForm5::TForm5(TComponent* Owner) : TForm(Owner) {
  construit();
  TBitmap* page = Image2->Picture()->Bitmap();
#ifdef CADRAGE_NORVIK
  // Given no parent here: it stores the picture and is not shown.
  image_origine = new TImage(this);
  if (win32::FileExists("temp.bmp")) page->LoadFromFile("temp.bmp");
  // The labels and the ranges of the bars need the picture's own size, so they are set before
  // ajuste changes the size of the page.
  Label5->SetCaption(std::to_string(page->Width()));
  Label6->SetCaption(std::to_string(page->Height()));
  TrackBar1->SetMax(page->Width());
  TrackBar2->SetMax(page->Height());
  if (win32::FileExists("copy.bmp")) Image1->Picture()->LoadFromFile("copy.bmp");
  Image1->SetTransparent(true);
  // Copied before ajuste, so that parts of the picture beyond the page are kept and can be moved
  // into view.
  image_origine->Picture()->Bitmap()->Assign(page);
  // A picture wider than the screen gives the screen's width; otherwise the window keeps the width
  // set in construit. On a 1920-wide screen a picture of 2500 gives 1920, and one of 1000 gives
  // 790.
  const int largeur = page->Width() > Screen->Width() ? Screen->Width() : Width();
  SetBounds(Left(), Top(), largeur, Screen->Height());
  largeur_page_ = largeur;
  hauteur_page_ = Screen->Height();
  ajuste(page, largeur_page_, hauteur_page_);
  // Both images take the same bounds, so that a point on the background lies over the same point
  // of the page.
  Image2->SetBounds(kPanneau, 0, largeur_page_, hauteur_page_);
  Image1->SetBounds(kPanneau, 0, largeur_page_, hauteur_page_);
#else
  // Gives the page its size even when there is no temp.bmp to load.
  page->SetSize(470, 650);
  image_origine = new TImage(this);
  image_origine->Picture()->Bitmap()->SetSize(470, 650);
  if (win32::FileExists("temp.bmp")) page->LoadFromFile("temp.bmp");
  if (win32::FileExists("copy.bmp")) Image1->Picture()->LoadFromFile("copy.bmp");
  // Taken at the file's own size, before the page is cut or extended below.
  image_origine->Picture()->Bitmap()->Assign(page);
  // The background is brought to the page's size in a separate bitmap and put back. Without
  // copy.bmp the picture stays empty instead of becoming a white page.
  if (!Image1->Picture()->Empty()) {
    TBitmap fond;
    fond.Assign(Image1->Picture()->Graphic());
    ajuste(&fond, 470, 650);
    Image1->Picture()->SetBitmap(&fond);
  }
  ajuste(page, 470, 650);
#endif
  // The first tick paints the background once the constructor has finished its work.
  Timer1->SetEnabled(true);
}

// Runs first in the constructor, before image_origine exists, so nothing in here may lead to
// redessine.
void TForm5::construit() {
  TFormResourceGuard building(this);
  SetName("Form5");
  SetCaption("Fenêtre de Cadrage de l'image de transfert");
#ifdef CADRAGE_NORVIK
  SetBounds(0, 0, 790, 727);
  SetPosition(poDesktopCenter);
#else
  SetBounds(181, 3, 685, 727);
  SetBorderIcons(0);
#endif
  Image2 = new TImage(this);
  Image2->SetName("Image2");
  Image2->SetParent(this);
  Image2->SetBounds(kPanneau, 0, 470, 650);
  Image2->SetTransparent(true);
  Image2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Image2MouseDown(s, b, sh, x, y);
  };
  Image2->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Image2MouseMove(s, sh, x, y); };
  Image2->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Image2MouseUp(s, b, sh, x, y);
  };
  // The background page lies above the page, drawn transparent; the pointer
  // over it moves the page beneath.
  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(kPanneau, 0, 470, 650);
  Image1->SetTransparent(true);
  // Image1 covers the page and receives the mouse in its place. These lines read Image2's
  // handlers, so they must come after those are assigned.
  Image1->OnMouseDown = Image2->OnMouseDown;
  Image1->OnMouseMove = Image2->OnMouseMove;
  Image1->OnMouseUp = Image2->OnMouseUp;
#ifdef CADRAGE_NORVIK
  Image1->SetHint("Cliquer et glisser pour déplacer l'image");
  Image1->SetShowHint(true);
  Image1->SetCursor(crHandPoint);
#else
  // Shown once the timer first paints the background.
  Image1->SetVisible(false);
#endif
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alLeft);
  Panel1->SetWidth(kPanneau);
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(100);
  // Kept off during construction; the constructor switches it on as its last step.
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Image3 = new TImage(this);
  Image3->SetName("Image3");
  Image3->SetParent(Panel1);
  OpenPictureDialog1 = new TOpenPictureDialog(this);
  OpenPictureDialog1->SetName("OpenPictureDialog1");
  OpenPictureDialog1->SetFilter(kFiltre);
#ifdef CADRAGE_NORVIK
  Image3->SetBounds(62, 80, 35, 89);
  // The strip is drawn at 44 x 201 and is shrunk here to fit 35 x 89.
  Image3->SetStretch(true);
  Label7 = etiquette(this, Panel1, "Label7", 24, 24, "Transfert", false);
  Label7->Font()->SetName("Arial Black");
  Label7->Font()->SetHeight(-13);
  Label1 = etiquette(this, Panel1, "Label1", 40, 232, "Delta X", true);
  Label2 = etiquette(this, Panel1, "Label2", 16, 56, "Delta Y", true);
  // The vertical bar gives dy and the horizontal one dx. Their upper limits are set in the
  // constructor, once the picture's size is known.
  TrackBar2 = new TScrollBar(this);
  TrackBar2->SetName("TrackBar2");
  TrackBar2->SetParent(Panel1);
  TrackBar2->SetKind(sbVertical);
  TrackBar2->SetBounds(16, 72, 33, 105);
  TrackBar2->SetSmallChange(10);
  TrackBar2->OnChange = [this](TObject* s) { TrackBar2Change(s); };
  TrackBar1 = new TScrollBar(this);
  TrackBar1->SetName("TrackBar1");
  TrackBar1->SetParent(Panel1);
  TrackBar1->SetKind(sbHorizontal);
  TrackBar1->SetBounds(16, 184, 97, 41);
  TrackBar1->SetSmallChange(10);
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
  SpeedButton4 = bouton(this, Panel1, "SpeedButton4", {16, 264, 81, 22}, "Open", "Rappel d'un nouveau Canvas");
  SpeedButton3 = bouton(this, Panel1, "SpeedButton3", {16, 440, 81, 22}, "Retour",
                        "Retour dans Velmora sans modification");
  SpeedButton2 = bouton(this, Panel1, "SpeedButton2", {16, 296, 81, 22}, "Annul", "Position d'origine de l'image");
  SpeedButton1 = bouton(this, Panel1, "SpeedButton1", {16, 328, 81, 22}, "OK",
                        "Acquisition de la modification et retour dans Velmora");
  Label8 = etiquette(this, Panel1, "Label8", 24, 376, "Information", true);
  Label3 = etiquette(this, Panel1, "Label3", 16, 392, "X= ", false);
  Label5 = etiquette(this, Panel1, "Label5", 38, 392, "0", false);
  Label4 = etiquette(this, Panel1, "Label4", 16, 408, "Y= ", false);
  Label6 = etiquette(this, Panel1, "Label6", 38, 408, "0", false);
#else
  Image3->SetBounds(6, 8, 45, 201);
  Label1 = etiquette(this, Panel1, "Label1", 8, 216, "Delta X", true);
  Label2 = etiquette(this, Panel1, "Label2", 8, 256, "Delta Y", true);
  // Makes one field with its arrows and hands both back through the reference parameters. `w`
  // covers the pair: 50 gives a field of 36 and leaves 14 for the arrows. `limite` bounds the
  // value on both sides of zero.
  auto spin = [this](const char* nom, int y, int w, int limite, const char* conseil, TEdit*& champ,
                     TUpDown*& fleches) {
    champ = new TEdit(this);
    champ->SetName(nom);
    champ->SetParent(Panel1);
    champ->SetBounds(5, y, w - 14, 22);
    champ->SetHint(conseil);
    champ->SetShowHint(true);
    champ->SetText("0");
    fleches = new TUpDown(this);
    fleches->SetName(std::string(nom) + "Fleches");
    fleches->SetParent(Panel1);
    fleches->SetMin(-limite);
    fleches->SetMax(limite);
    fleches->SetIncrement(10);
    fleches->SetThousands(false);
    fleches->SetAssociate(champ);
    fleches->SetPosition(0);
  };
  spin("CSpinEdit2", 232, 50, 450, "Déplacement vers la gauche ou vers la droite de l'image à transférer",
       CSpinEdit2, CSpinEdit2Fleches);
  spin("CSpinEdit1", 272, 49, 420, "Déplacement vers le haut ou vers le bas de l'image à transférer",
       CSpinEdit1, CSpinEdit1Fleches);
  // Connected after both pairs exist: the handler reads both sets of arrows and redraws from
  // image_origine, so a change raised while the fields are being filled would meet null pointers.
  CSpinEdit2->OnChange = [this](TObject* s) { CSpinEdit2Change(s); };
  CSpinEdit1->OnChange = [this](TObject* s) { CSpinEdit1Change(s); };
  SpeedButton4 = bouton(this, Panel1, "SpeedButton4", {8, 304, 41, 22}, "Open", "Rappel d'un nouveau Canvas");
  SpeedButton3 = bouton(this, Panel1, "SpeedButton3", {8, 336, 41, 22}, "Retour",
                        "Retour dans Velmora sans modification");
  SpeedButton2 = bouton(this, Panel1, "SpeedButton2", {8, 368, 41, 22}, "Annul", "Position d'origine de l'image");
  SpeedButton1 = bouton(this, Panel1, "SpeedButton1", {8, 400, 41, 22}, "OKkk",
                        "Acquisition de la modification et retour dans Velmora");
#endif
  dessine_decor(Image3);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
}

// The offset is absolute and replaces the one before. Drawing starts from image_origine each time,
// so pixels pushed off the page come back on a later move. With dx = 30 and dy = -20 the picture
// starts 30 pixels in and its top 20 rows are cut.
void TForm5::redessine(int dx, int dy) {
  TBitmap* page = Image2->Picture()->Bitmap();
  TCanvas* c = page->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  // The whole page is wiped first, or the picture's previous position would show around the new
  // one.
  c->FillRect(Rect(0, 0, page->Width(), page->Height()));
  // Opaque: the page's own transparency must not leave out the picture's colour.
  TBitmap* origine = image_origine->Picture()->Bitmap();
  origine->SetTransparent(false);
  c->Draw(dx, dy, origine);
}

// The background page shows above the page; it is drawn by its own control.
void TForm5::peint_fond() {
  // In the fixed-page build Image1 starts hidden, and the first call here reveals it.
  if (!Image1->Visible()) Image1->SetVisible(true);
  Image1->Repaint();
}

void TForm5::Timer1Timer(TObject*) {
  peint_fond();
  // Makes the timer fire once per request; the handlers that change the page switch it on again.
  Timer1->SetEnabled(false);
}

void TForm5::Image2MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}

void TForm5::Image2MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  // Moves without the left button held leave the page alone.
  if (!(Shift & ssLeft)) return;
  const TBitmap* page = Image2->Picture()->Bitmap();
  // Half the page is subtracted so that a picture of the page's size is centred on the pointer. On
  // a 470 x 650 page, (235, 325) gives offset (0, 0) and (300, 300) gives (65, -25).
  redessine(X - page->Width() / 2, Y - page->Height() / 2);
  // Painted directly rather than through the timer, so the background keeps up with the drag.
  peint_fond();
}

void TForm5::Image2MouseUp(TObject*, TMouseButton, TShiftState, int, int) { Timer1->SetEnabled(true); }

#ifdef CADRAGE_NORVIK
void TForm5::TrackBar1Change(TObject*) {
  redessine(TrackBar1->Position(), TrackBar2->Position());
  Timer1->SetEnabled(true);
}
// Either bar redraws with both positions, so one handler serves the two; it ignores its sender.
void TForm5::TrackBar2Change(TObject*) { TrackBar1Change(nullptr); }
#else
void TForm5::CSpinEdit2Change(TObject*) {
  // The values come from the arrows, not from the text of the fields.
  redessine(CSpinEdit2Fleches->Position(), CSpinEdit1Fleches->Position());
  Timer1->SetEnabled(true);
}
void TForm5::CSpinEdit1Change(TObject*) { CSpinEdit2Change(nullptr); }
#endif

void TForm5::SpeedButton2Click(TObject*) {
#ifdef CADRAGE_NORVIK
  TrackBar2->SetPosition(0);
  TrackBar1->SetPosition(0);
#else
  CSpinEdit2Fleches->SetPosition(0);
  CSpinEdit1Fleches->SetPosition(0);
#endif
  // A drag moves the picture without touching the controls. They may already stand at 0, so the
  // redraw is asked for explicitly.
  redessine(0, 0);
  Timer1->SetEnabled(true);
}

// A failed write raises here: the layer shows it and the window stays open.
void TForm5::SpeedButton1Click(TObject*) {
  // Writes the page as framed, with its white margins and without the background, which is a
  // separate image. The next opening loads this file as its picture.
  Image2->Picture()->Bitmap()->SaveToFile("temp.bmp");
  Close();
}

// Nothing is saved, so temp.bmp stays as it was.
void TForm5::SpeedButton3Click(TObject*) { Close(); }

void TForm5::SpeedButton4Click(TObject*) {
  TBitmap* page = Image2->Picture()->Bitmap();
  const int w0 = page->Width(), h0 = page->Height();
  // Cancelling the dialog leaves the page and the stored picture as they are.
  if (!OpenPictureDialog1->Execute()) return;
  const std::string chemin = OpenPictureDialog1->FileName();
#ifndef CADRAGE_NORVIK
  dernier_fichier = chemin;
#endif
  // The reader is chosen by the file's content. The file is read before the
  // page changes: on failure the layer shows the error and the page and the
  // picture to frame stay as the user sees them, which is what "OK" writes.
  TPicture lue;
  lue.LoadFromFile(chemin);
  TBitmap nouvelle;
  nouvelle.Assign(lue.Graphic());
  // Refused before the page is wiped, so that an empty picture cannot blank it.
  if (nouvelle.Empty()) throw EInvalidGraphic(chemin);
  page->Canvas()->Brush()->SetColor(clWhite);
  page->Canvas()->FillRect(Rect(0, 0, w0, h0));
#ifdef CADRAGE_NORVIK
  // Here the picture is cut or extended to the page before being stored, so parts beyond the page
  // are not kept for later moves.
  ajuste(&nouvelle, w0, h0);
  page->Assign(&nouvelle);
  // Stored before the bars are reset, because a change of position redraws from image_origine.
  image_origine->Picture()->Bitmap()->Assign(page);
  TrackBar1->SetPosition(0);
  TrackBar2->SetPosition(0);
#else
  // Stored at full size, so that parts outside the page can still be moved into view, and ahead of
  // the resets below, which may redraw from it.
  image_origine->Picture()->Bitmap()->Assign(&nouvelle);
  nouvelle.SetTransparent(false);
  page->Canvas()->Draw(0, 0, &nouvelle);
  CSpinEdit2Fleches->SetPosition(0);
  CSpinEdit1Fleches->SetPosition(0);
#endif
  Timer1->SetEnabled(true);
}

}  // namespace cadrage
