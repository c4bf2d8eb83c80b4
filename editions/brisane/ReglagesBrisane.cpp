#include "editions/brisane/ReglagesBrisane.h"

#include "editions/brisane/TextesBrisane.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm2.h"

namespace ostrel {

namespace {

// Label11 follows the stored index, not the list's selection, which only
// "Sauvegarder" stores: the single choice "5" cannot make the warning show.
void avertit_volume(TForm2& r) {
  if (limite_pieces_jointes > 5) {
    r.Label11->SetCaption(choisit(textes_brisane::piece_volumineuse, langue_interface));
    r.Label11->SetVisible(true);
  } else {
    r.Label11->SetVisible(false);
  }
}

}  // namespace

void forme_reglages_brisane(TForm2& r) {
  r.ComboBox1->Items()->Clear();
  r.ComboBox1->Items()->Add("5");
}

void timer1_reglages_brisane(TForm2& r) {
  r.Timer1Timer(nullptr);
  avertit_volume(r);
}

void combobox1_reglages_brisane(TForm2& r) { avertit_volume(r); }

void variantes_reglages_brisane(TForm2& r) {
  r.Timer1->OnTimer = [&r](TObject*) { timer1_reglages_brisane(r); };
  r.ComboBox1->OnChange = [&r](TObject*) { combobox1_reglages_brisane(r); };
  timer1_reglages_brisane(r);
}

}  // namespace ostrel
