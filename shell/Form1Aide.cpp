// The help openers of the main window: each sets the topic, builds a fresh
// help window, shows it modally and frees it.
#include <memory>

#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/TForm1.h"
#include "shell/TForm12.h"

namespace ostrel {

void TForm1::ouvre_aide(int sujet) {
  sujet_aide = sujet;
  TForm12* demarrage = Form12;
  std::unique_ptr<TForm12> fenetre(NewForm<TForm12>(Application));
  Form12 = fenetre.get();
  try {
    fenetre->ShowModal();
  } catch (...) {
    Form12 = demarrage;
    throw;
  }
  // Form12 never points at a freed window: it goes back to the one built at start.
  Form12 = demarrage;
}

void TForm1::SpeedButton103Click(TObject*) {
  if (auto* panneau = trouve_si<TControl>(this, "Panel18")) panneau->SetVisible(false);
  ouvre_aide(1);
}

void TForm1::SpeedButton1370Click(TObject*) { ouvre_aide(2); }
void TForm1::FormHelp(TObject* Sender) { SpeedButton1370Click(Sender); }
void TForm1::SpeedButton129Click(TObject*) { ouvre_aide(5); }
void TForm1::SpeedButton128Click(TObject*) { ouvre_aide(6); }
void TForm1::SpeedButton1371Click(TObject*) { ouvre_aide(7); }
void TForm1::SpeedButton25Click(TObject*) { ouvre_aide(8); }
void TForm1::SpeedButton1340Click(TObject*) { ouvre_aide(10); }

namespace {

// A field the user types text in: Ctrl+C, Ctrl+V and Ctrl+Z are its own.
bool champ_texte(const TWinControl* c) {
  if (dynamic_cast<const TEdit*>(c) || dynamic_cast<const TMemo*>(c)) return true;
  const auto* liste = dynamic_cast<const TComboBox*>(c);
  return liste && liste->Style() != csDropDownList;
}

}  // namespace

void TForm1::FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  // The window's shortcuts; the key still goes on to the focused control.
  const bool ctrl = (Shift & ssCtrl) != 0;
  const bool dessin = !champ_texte(ActiveControl());
  if (ctrl && Key == 'C' && dessin) Copierlimagedanslepressepapier2Click(Sender);
  if (ctrl && Key == 'V' && dessin) Rceptionducontenudupressepapier1Click(Sender);
  if (ctrl && Key == 'Z' && dessin) {
    if (SpeedButton114->Enabled())
      SpeedButton114Click(Sender);
    else if (SpeedButton18->Enabled())
      SpeedButton18Click(Sender);
  }
  if (ctrl && (Key == 'E' || Key == 'F')) RceptionduPPapierdansMmo11Click(Sender);
  if (ctrl && Key == 'S') Sauver1Click(Sauver1);  // saves as the menu command does
  if (Key == VK_F1) SpeedButton1371Click(Sender);
}

}  // namespace ostrel
