// The recipient history of the mail page.
#include "shell/Globales.h"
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

}  // namespace ostrel
