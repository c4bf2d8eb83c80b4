// The address book, the last sending, and leaving the program.
#include "corriv/DernierEnvoi.h"
#include "corriv/TForm10.h"
#include "corriv/TextesCorriv.h"
#include "family/Messages.h"

namespace corriv {

// Changes carnet in memory; clients.inf is written on leaving. Unticking wipes the password as
// well as the flag, so none is left in carnet for the next save.
void TForm10::CheckBox2Click(TObject*) {
  if (CheckBox2->Checked()) {
    carnet.mot_de_passe = Edit2->Text();
    carnet.memorise = 1;
  } else {
    carnet.mot_de_passe.clear();
    carnet.memorise = 0;
  }
}

// The saved paths are appended to the files already listed, while the text fields are replaced.
// The loop stops at the first path refused because the list is full.
void TForm10::lit_dernier_envoi() {
  DernierEnvoi d;
  d.lit(chemin_programme("liste_envoie.inf"));
  for (const auto& c : d.chemins)
    if (!ajoute_fichier(c)) break;
  Edit5->SetText(d.nom);
  Edit7->SetText(d.sujet);
  Memo4->SetText(d.corps);
  Edit6->SetText(d.destinataire);
  liste_modifiee = 1;
}

void TForm10::Dernierenvoie1Click(TObject*) {
  if (occupe_) return;
  lit_dernier_envoi();
}

void TForm10::ecrit_dernier_envoi() {
  DernierEnvoi d;
  for (int i = 0; i < ListBox1->Items()->Count(); ++i) d.chemins.push_back(ListBox1->Items()->Strings(i));
  d.nom = Edit5->Text();
  d.sujet = Edit7->Text();
  std::string corps;
  // Lines are joined by CRLF with none at the end: "a" and "b" give "a\r\nb", and an empty memo
  // gives an empty body.
  for (int i = 0; i < Memo4->Lines()->Count(); ++i) corps += (i ? "\r\n" : "") + Memo4->Lines()->Strings(i);
  d.corps = corps;
  d.destinataire = Edit6->Text();
  bool ok = false;
  const auto laisses = d.ecrit(chemin_programme("liste_envoie.inf"), &ok);
  if (!ok) {
    ostrel::message_langue(std::string(ostrel::choisit(textes::ecriture_impossible, ostrel::langue_interface)) +
                               chemin_programme("liste_envoie.inf"),
                           textes::titre_corriv, MB_OK | MB_ICONERROR);
  } else if (!laisses.empty()) {
    std::string liste;
    for (const auto& l : laisses) liste += l + "\n";
    ostrel::message_langue(std::string(ostrel::choisit(textes::chemins_laisses, ostrel::langue_interface)) + liste,
                           textes::titre_corriv, MB_OK | MB_ICONWARNING);
  }
}

// With an empty recipient the previous record stays in place. Close then goes through
// FormCloseQuery and FormClose, which writes the address book again. Closing the window directly
// does not write the last sending.
void TForm10::SpeedButton4Click(TObject*) {
  if (occupe_) return;
  carnet.expediteur = Edit4->Text();
  carnet.ecrit(chemin_programme("clients.inf"));
  if (NMSMTP1->Connected()) NMSMTP1->Disconnect();
  if (!Edit6->Text().empty()) ecrit_dernier_envoi();
  Close();
}

void TForm10::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing during a connection or a sending stops it cleanly first; the
  // window closes when the component has given the hand back.
  if (occupe_) {
    // Set before Abort, so code that runs during the abort already sees it.
    fermeture_demandee_ = true;
    NMSMTP1->Abort();
    CanClose = false;
  }
}

void TForm10::FormClose(TObject*, TCloseAction&) {
  carnet.expediteur = Edit4->Text();
  carnet.ecrit(chemin_programme("clients.inf"));
  if (NMSMTP1->Connected()) NMSMTP1->Disconnect();
}

}  // namespace corriv
