#pragma once
// The about box: its texts in the interface language, set when it is built.
#include <span>

#include "platform/vcl/Vcl.h"
#include "shell/TextesForm7.h"

namespace ostrel {

class TForm7 : public TForm {
 public:
  explicit TForm7(TComponent* Owner);

  TImage* Image1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // close

  void SpeedButton1Click(TObject* Sender);
  // The picture of Image1: the program's name on the splash's ground.
  void dessine_logo(const char* nom);

 private:
  void applique_textes(std::span<const TexteFenetre> table);
};

extern TForm7* Form7;

}  // namespace ostrel
