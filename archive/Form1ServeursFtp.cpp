// The FTP server history of the FTP page.
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/Langues.h"
#include "shell/EtatFenetre.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Slot 1 to 15 of a listed host, 0 when none.
int slot_du_serveur(const std::string& hote) {
  for (int k = 1; k <= 15; ++k)
    if (serveurs_ftp[k] == hote) return k;
  return 0;
}

}  // namespace

void TForm1::SpeedButton85Click(TObject* Sender) {
  const std::string hote = ComboBox12->Text();
  if (!hote.empty()) {
    if (ComboBox12->Items()->IndexOf(hote) >= 0) {
      const int k = slot_du_serveur(hote);
      if (k > 0 && CheckBox9->Checked()) mots_de_passe_ftp[k] = PasswordEdit->Text();
    } else {
      for (int k = 1; k <= 15; ++k) {
        if (!serveurs_ftp[k].empty()) continue;
        ComboBox12->Items()->Add(hote);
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
  const int i = ComboBox12->ItemIndex();
  if (i < 0) return;
  const int k = slot_du_serveur(ComboBox12->Items()->Strings(i));
  if (k == 0) return;
  UserIDEdit->SetText(utilisateurs_ftp[k]);
  PasswordEdit->SetText(mots_de_passe_ftp[k]);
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
