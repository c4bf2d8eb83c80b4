// The help menu's hand-overs to the system (about box, web site, information
// request by mail) and the printer choice of the Actions menu.
#include <memory>

#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "family/AdressesSite.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm7.h"

namespace ostrel {

void TForm1::AproposdeDax81Click(TObject*) {
  TForm7* demarrage = Form7;
  std::unique_ptr<TForm7> boite(NewForm<TForm7>(Application));
  Form7 = boite.get();
  try {
    boite->ShowModal();
  } catch (...) {
    Form7 = demarrage;
    throw;
  }
  Form7 = demarrage;
}

void TForm1::EmailVELMORA1Click(TObject* Sender) {
  // Leaving for the web site finishes the drawing view's pending work and
  // saves a changed drawing first, as the editor's commands do when they
  // leave the view. Each step runs when its slice is built in.
  auto quitte_vue = [this, Sender](auto& f) {
    if constexpr (requires { f.valide_superpositions(Sender); }) f.valide_superpositions(Sender);
    win32::SetCurrentDir(dossier_installation);
    if constexpr (requires { f.regle_en_attente(); }) f.regle_en_attente();
    if (retouche_en_attente) image_modifiee = 1;
    if (!image_modifiee) return;
    if constexpr (requires { f.etape_sauvegarde_projet(Sender); })
      f.etape_sauvegarde_projet(Sender);
    else if constexpr (requires { f.SpeedButton110Click(Sender); })
      f.SpeedButton110Click(Sender);
  };
  quitte_vue(*this);
  win32::ShellExecute("open", adresse_site_web(), "", "", win32::SW_SHOWNORMAL);
}

void TForm1::Emaildemandedinformation1Click(TObject*) {
  win32::ShellExecute("open", lien_demande_information(), "", "", win32::SW_SHOW);
}

void TForm1::Slectionduneimprimante1Click(TObject*) {
  // The printer chosen there is the one the printing commands use; cancel changes nothing.
  PrinterSetupDialog1->Execute();
}

}  // namespace ostrel
