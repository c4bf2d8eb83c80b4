#pragma once
// The archive information box: the number of files, their volume and the
// estimated time of an archive about to be made, with "Créer" and "Annuler".
// It reads infos_archive and answers in accord_archive.
#include <string>

#include "platform/vcl/Vcl.h"

namespace ostrel {

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* Owner);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label10 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // "Créer"
  TSpeedButton* SpeedButton2 = nullptr;  // "Annuler"

  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);

 private:
  bool repondu_ = false;
};

extern TForm5* Form5;

// The volume text: KB, or MB above 10000 KB.
std::string texte_volume_ko(int volume_ko);
// The time text: seconds, or minutes above 90 s.
std::string texte_secondes(int secondes);

// The box's protocol: accord_archive at 1, the box shown modally and freed;
// true when the user chose "Créer".
bool demande_accord_archive();

}  // namespace ostrel
