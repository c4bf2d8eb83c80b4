/*
 * Builds the about box once, in its constructor: picture, labels and button get fixed positions
 * and French captions, then the text tables replace captions in the interface language. The common
 * table is applied before the active edition's, so where both name the same control the edition's
 * text remains. An edition may also run its own step before and after the texts.
 */
#include "shell/TForm7.h"

#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Ressource.h"
#include "shell/TextesForm7.h"

namespace ostrel {

TForm7* Form7 = nullptr;

namespace {

// The name is also the key by which the text tables find the label, so the two must agree.
struct Place {
  const char* nom;
  int l, t, w, h;
  const char* legende;  // designed text, French
};

// The labels in reading order.
const Place places[] = {
    {"Label1", 150, 16, 430, 20, "Ostrel de Velmora"},
    {"Label2", 150, 44, 430, 16, "INTRODUCTION :"},
    {"Label3", 150, 64, 430, 44, ""},
    {"Label9", 150, 112, 430, 30, ""},
    {"Label7", 150, 146, 430, 44, ""},
    {"Label12", 150, 194, 430, 58, ""},
    {"Label20", 150, 258, 430, 16, ""},
    {"Label21", 150, 276, 430, 16, ""},
    {"Label22", 150, 294, 430, 44, ""},
    {"Label16", 150, 344, 430, 16, ""},
    {"Label10", 166, 362, 414, 16, ""},
    {"Label13", 166, 380, 414, 30, ""},
    {"Label14", 166, 412, 414, 16, ""},
    {"Label15", 166, 430, 414, 30, ""},
    {"Label6", 166, 462, 414, 16, ""},
    {"Label17", 166, 480, 414, 16, ""},
    {"Label4", 150, 506, 430, 30, ""},
    {"Label8", 16, 562, 200, 16, "Compil du (19/04/2015)"},
};

}  // namespace

// Our own picture: the program's name on the ground of the splash.
void TForm7::dessine_logo(const char* nom) {
  TBitmap* b = Image1->Picture()->Bitmap();
  b->SetSize(120, 160);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(RGB(44, 38, 58));
  c->FillRect(Rect(0, 0, 120, 160));
  c->Pen()->SetColor(RGB(214, 176, 120));
  // The brush still holds the ground colour here, so the frame's inside stays that colour;
  // clearing it afterwards lets the name be drawn without a background box.
  c->Rectangle(4, 4, 116, 156);
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(clWhite);
  c->Font()->SetSize(14);
  c->TextOut(22, 66, nom);
}

TForm7::TForm7(TComponent* Owner) : TForm(Owner) {
  const DescriptionEdition* edition = description_active();
  {
    TFormResourceGuard building(this);
    SetName("Form7");
    SetCaption("A propos de Ostrel de VELMORA");
    SetClientSize(600, 600);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    Image1 = cree<TImage>(this, this, "Image1", 16, 16, 120, 160);
    dessine_logo("Ostrel");
    for (const Place& p : places) {
      auto* l = cree<TLabel>(this, this, p.nom, p.l, p.t, p.w, p.h);
      // With automatic sizing off, a longer translation wraps inside the table's box instead of
      // resizing the label.
      l->SetAutoSize(false);
      l->SetWordWrap(true);
      l->SetCaption(p.legende);
    }
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 490, 556, 90, 25);
    SpeedButton1->SetCaption("Fermer");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    // Runs once all the controls exist but before the tables, which can overwrite captions set
    // here; the later step has the last word.
    if (edition && edition->a_propos.avant) edition->a_propos.avant(*this);
  }
  applique_textes(textes_form7());
  if (edition) applique_textes(edition->textes.a_propos);
  if (edition && edition->a_propos.apres) edition->a_propos.apres(*this);
}

void TForm7::applique_textes(std::span<const TexteFenetre> table) {
  // A language the program does not know leaves the designed texts.
  if (langue_interface < 0 || langue_interface > 2) return;
  for (const TexteFenetre& t : table) {
    const char* texte = choisit(t.texte, langue_interface);
    // A row without a target sets the window's own title; a name that matches no control is
    // skipped.
    if (!t.cible)
      SetCaption(texte);
    else if (auto* c = trouve_si<TControl>(this, t.cible))
      c->SetCaption(texte);
  }
}

void TForm7::SpeedButton1Click(TObject*) { Close(); }

}  // namespace ostrel
