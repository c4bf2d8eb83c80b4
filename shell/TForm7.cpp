#include "shell/TForm7.h"

#include "shell/Globales.h"
#include "shell/Langues.h"
#include "shell/Ressource.h"
#include "shell/TextesForm7.h"

namespace ostrel {

TForm7* Form7 = nullptr;

namespace {

struct Place {
  const char* nom;
  int l, t, w, h;
  const char* legende;  // designed text, French
};

// The labels in reading order.
const Place places[] = {
    {"Label1", 150, 16, 380, 20, "Ostrel de Velmora"},
    {"Label2", 150, 48, 380, 16, "INTRODUCTION :"},
    {"Label3", 150, 68, 380, 44, ""},
    {"Label9", 150, 116, 380, 30, ""},
    {"Label7", 150, 150, 380, 30, ""},
    {"Label12", 150, 184, 380, 58, ""},
    {"Label20", 150, 246, 380, 16, ""},
    {"Label21", 150, 264, 380, 16, ""},
    {"Label22", 150, 282, 380, 30, ""},
    {"Label16", 150, 318, 380, 16, ""},
    {"Label10", 166, 336, 364, 16, ""},
    {"Label13", 166, 354, 364, 16, ""},
    {"Label14", 166, 372, 364, 16, ""},
    {"Label15", 166, 390, 364, 16, ""},
    {"Label6", 166, 408, 364, 16, ""},
    {"Label17", 166, 426, 364, 16, ""},
    {"Label4", 150, 452, 380, 30, ""},
    {"Label8", 16, 492, 200, 16, "Compil du (19/04/2015)"},
};

// Our own picture: the program's name on the ground of the splash.
void dessine_logo(TImage* image) {
  TBitmap* b = image->Picture()->Bitmap();
  b->SetSize(120, 160);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(RGB(44, 38, 58));
  c->FillRect(Rect(0, 0, 120, 160));
  c->Pen()->SetColor(RGB(214, 176, 120));
  c->Rectangle(4, 4, 116, 156);
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(clWhite);
  c->Font()->SetSize(14);
  c->TextOut(22, 66, "Ostrel");
}

}  // namespace

TForm7::TForm7(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form7");
    SetCaption("A propos de Ostrel de VELMORA");
    SetClientSize(548, 520);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    Image1 = cree<TImage>(this, this, "Image1", 16, 16, 120, 160);
    dessine_logo(Image1);
    for (const Place& p : places) {
      auto* l = cree<TLabel>(this, this, p.nom, p.l, p.t, p.w, p.h);
      l->SetAutoSize(false);
      l->SetWordWrap(true);
      l->SetCaption(p.legende);
    }
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 440, 486, 90, 25);
    SpeedButton1->SetCaption("Fermer");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  }
  // A language the program does not know leaves the designed texts.
  if (langue_interface < 0 || langue_interface > 2) return;
  for (const TexteFenetre& t : textes_form7()) {
    const char* texte = choisit(t.texte, langue_interface);
    if (!t.cible)
      SetCaption(texte);
    else if (auto* c = dynamic_cast<TControl*>(FindComponent(t.cible)))
      c->SetCaption(texte);
  }
}

void TForm7::SpeedButton1Click(TObject*) { Close(); }

}  // namespace ostrel
