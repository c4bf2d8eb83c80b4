// The recipient history of the mail page.
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::SpeedButton40Click(TObject* Sender) {
  if (!ComboBox11->Text().empty()) adresse_emetteur = ComboBox11->Text();
  const std::string adresse = ComboBox8->Text();
  if (adresse.empty()) return;
  if (ComboBox8->Items()->IndexOf(adresse) >= 0) {
    ComboBox8->SetText("");
    Edit9->SetText("");
    return;
  }
  if (adresse.find('@') != std::string::npos) {
    // Slots 1 to 99 hold the recipients; a new one takes the first free slot.
    for (int k = 1; k < 100; ++k) {
      if (!adresses_destinataires[k].empty()) continue;
      ComboBox8->Items()->Add(adresse);
      adresses_destinataires[k] = adresse;
      societes_destinataires[k] = Edit9->Text();
      break;
    }
  }
  ComboBox8->SetText("");
}

void TForm1::Supprimerlhistoriquedesdestinataires1Click(TObject* Sender) {
  static const Texte3 question{"Voulez vous supprimer l'historique des destinataires ?",
                               "Want to suppress you the historic of the recipients ?",
                               "Volete sopprimervi il cronostoria dei destinatari ?"};
  if (nettoyage_demande[0] != 1 &&
      message_langue(question, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  ComboBox8->Items()->Clear();
  ComboBox8->SetText("");
  // Slot 0 is the entry being edited, not a recipient.
  for (int k = 1; k < 100; ++k) {
    adresses_destinataires[k].clear();
    societes_destinataires[k].clear();
  }
  ComboBox8->SetHint("0 destinataire enregistré");
  Label192->SetCaption("[0]");
}

}  // namespace ostrel
