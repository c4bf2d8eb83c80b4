#pragma once
// The splash window shown while the windows of the program are created.
#include "platform/vcl/Vcl.h"

namespace ostrel {

class TForm8 : public TForm {
 public:
  explicit TForm8(TComponent* Owner);
  TImage* Image1 = nullptr;
};

}  // namespace ostrel
