/*
 * Builds a window with an image area and a close button, first with French texts, then with those
 * of the interface language. The image stays empty here, and closing is its one action.
 */
#include "shell/TForm13.h"

#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TextesForm13.h"

namespace ostrel {

TForm13* Form13 = nullptr;

TForm13::TForm13(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form13");
    SetCaption("Fenêtre de visualisation grand format");
    SetClientSize(800, 700);
    SetPosition(poScreenCenter);
    Image1 = cree<TImage>(this, this, "Image1", 8, 8, 784, 640);
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 700, 660, 90, 28);
    SpeedButton1->SetCaption("Fermer");
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  }
  // Outside 0..2 the text tables have no entry to choose, so the French texts set above stay.
  if (langue_interface < 0 || langue_interface > 2) return;
  SpeedButton1->SetCaption(choisit(legende_fermer_form13, langue_interface));
  SpeedButton1->SetHint(choisit(bulle_fermer_form13, langue_interface));
  SetCaption(choisit(legende_form13, langue_interface));
}

void TForm13::SpeedButton1Click(TObject*) { Close(); }

}  // namespace ostrel
