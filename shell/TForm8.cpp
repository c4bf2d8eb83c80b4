#include "shell/TForm8.h"

namespace ostrel {

TForm8::TForm8(TComponent* Owner) : TForm(Owner) {
  TFormResourceGuard building(this);
  SetName("Form8");
  SetBorderStyle(bsNone);
  SetClientSize(342, 232);
  SetPosition(poScreenCenter);
  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(0, 0, 350, 249);
  // Our own splash picture: the program's name on a plain ground.
  TBitmap* b = Image1->Picture()->Bitmap();
  b->SetSize(350, 249);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(RGB(44, 38, 58));
  c->FillRect(Rect(0, 0, 350, 249));
  c->Pen()->SetColor(RGB(214, 176, 120));
  c->Rectangle(8, 8, 334, 224);
}

void TForm8::ecrit_titre() {
  // The named picture is this ground and frame with the program's name written
  // in white, without smoothing: "Ostrel" at 28 points from (104, 80), "version 2"
  // at 10 points from (112, 140). A stored picture, as the splash is shown
  // before any text: its two sizes would each load a font at start.
  Image1->Picture()->Bitmap()->LoadFromResourceName(HInstance, "ACCUEIL");
}

}  // namespace ostrel
