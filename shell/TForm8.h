#pragma once
// The splash window shown while the windows of the program are created.
#include "platform/vcl/Vcl.h"

namespace ostrel {

class TForm8 : public TForm {
 public:
  // The picture's ground; its title comes with ecrit_titre.
  explicit TForm8(TComponent* Owner);
  // Puts the picture with the program's name in place of the bare ground.
  void ecrit_titre();
  TImage* Image1 = nullptr;
};

}  // namespace ostrel
