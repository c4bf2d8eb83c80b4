// The FTP server history of the FTP page. Each entry of ComboBox12 keeps the
// slot it stands for, so that two entries of one host keep their own user and
// password.
#include <cstdint>

#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "family/ChampSecret.h"

namespace ostrel {

namespace {

void* marque_slot(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }

}  // namespace

void TForm1::remplit_liste_serveurs_ftp() {
  ComboBox12->Items()->Clear();
  for (int k = 1; k <= 15; ++k)
    if (!serveurs_ftp[k].empty()) ComboBox12->Items()->AddObject(serveurs_ftp[k], marque_slot(k));
}

int TForm1::slot_serveur_ftp(int index) const {
  if (index < 0 || index >= ComboBox12->Items()->Count()) return 0;
  const auto k = static_cast<int>(reinterpret_cast<std::intptr_t>(ComboBox12->Items()->Objects(index)));
  return k >= 1 && k <= 15 ? k : 0;
}

void TForm1::SpeedButton85Click(TObject* Sender) {
  const std::string hote = ComboBox12->Text();
  if (!hote.empty()) {
    // The entry chosen in the list when it shows this host, else the first of that host.
    int index = ComboBox12->ItemIndex();
    if (index < 0 || ComboBox12->Items()->Strings(index) != hote) index = ComboBox12->Items()->IndexOf(hote);
    if (index >= 0) {
      const int k = slot_serveur_ftp(index);
      if (k > 0 && CheckBox9->Checked()) mots_de_passe_ftp[k] = PasswordEdit->Text();
    } else if (ComboBox12->Items()->Count() < 15) {
      for (int k = 1; k <= 15; ++k) {
        if (!serveurs_ftp[k].empty()) continue;
        ComboBox12->Items()->AddObject(hote, marque_slot(k));
        serveurs_ftp[k] = hote;
        utilisateurs_ftp[k] = UserIDEdit->Text();
        mots_de_passe_ftp[k] = CheckBox9->Checked() ? PasswordEdit->Text() : std::string();
        break;
      }
    }
  }
  ComboBox12->SetText("");
  UserIDEdit->SetText("");
  PasswordEdit->SetText("");
}

void TForm1::ComboBox12Select(TObject* Sender) {
  const int k = slot_serveur_ftp(ComboBox12->ItemIndex());
  if (k == 0) return;
  UserIDEdit->SetText(utilisateurs_ftp[k]);
  // A password that could not be read is not handed to the field.
  PasswordEdit->SetText(mot_de_passe_utilisable(mots_de_passe_ftp[k]));
}

void TForm1::SupprimerlhistoriquedesserveursFTP1Click(TObject* Sender) {
  static const Texte3 question{"Voulez vous supprimer l'historique des serveur FTP ?",
                               "Want to suppress you the historic of the server FTP ?",
                               "Volete sopprimervi il cronostoria dei server FTP ?"};
  if (nettoyage_demande[1] != 1 &&
      message_langue(question, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  ComboBox12->Items()->Clear();
  ComboBox12->SetText("");
  UserIDEdit->SetText("");
  PasswordEdit->SetText("");
  for (int k = 1; k <= 15; ++k) {
    serveurs_ftp[k].clear();
    utilisateurs_ftp[k].clear();
    mots_de_passe_ftp[k].clear();
  }
}

}  // namespace ostrel
