#pragma once
// The large-format viewing window: built at start with its texts in the
// start language; nothing shows it.
#include "platform/vcl/Vcl.h"

namespace ostrel {

class TForm13 : public TForm {
 public:
  explicit TForm13(TComponent* Owner);

  TImage* Image1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // close

  void SpeedButton1Click(TObject* Sender);
};

extern TForm13* Form13;

}  // namespace ostrel
