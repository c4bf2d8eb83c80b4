// Outils > "Paramètres": the settings window and what the main window does after it.
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TextesForm1.h"

namespace ostrel {

void TForm1::Paramtre1Click(TObject*) {
  // A fresh window each time: its controls start from the globals.
  Form2 = new TForm2(Application);
  Form2->ShowModal();
  delete Form2;
  Form2 = nullptr;
  applique_parametres();
}

void TForm1::applique_onglets_lecteur() {
  if (TabSheet21) TabSheet21->SetTabVisible(onglets_visibles[0] == 1);
  if (TabSheet19) TabSheet19->SetTabVisible(onglets_visibles[1] == 1);
  if (TabSheet8) TabSheet8->SetTabVisible(onglets_visibles[2] == 1);
  if (choix_lecteur_video >= 1 && choix_lecteur_video <= 3) {
    if (GroupBox1) GroupBox1->SetCaption(texte_lecteur_video(choix_lecteur_video, langue_interface));
    if (CheckBox4)
      CheckBox4->SetCaption(choix_lecteur_video == 1 ? "AVI, MPG, MPEG, WMV"
                                                      : "RAW, MOV, AVI, MPG, MPEG, WMV..");
  }
}

void TForm1::applique_parametres() {
  applique_onglets_lecteur();
  // Each request confirmed in the window runs once, in order, and asks nothing more.
  if (nettoyage_demande[0] == 1) Supprimerlhistoriquedesdestinataires1Click(nullptr);
  if (nettoyage_demande[1] == 1) SupprimerlhistoriquedesserveursFTP1Click(nullptr);
  if (nettoyage_demande[2] == 1) efface_historique_envois();
  if (nettoyage_demande[3] == 1) vide_dossier_envois();
  nettoyage_demande = {0, 0, 0, 0};
  if (ComboBox12) {
    if (UserIDEdit) UserIDEdit->SetText("");
    if (PasswordEdit) PasswordEdit->SetText("");
    remplit_liste_serveurs_ftp();
  }
}

}  // namespace ostrel
