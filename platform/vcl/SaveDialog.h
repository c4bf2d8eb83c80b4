#pragma once
// TSaveDialog: choosing the file to save to.
#include "platform/vcl/Export.h"
#include "platform/vcl/OpenDialog.h"

class VCL_API TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* Owner) : TOpenDialog(Owner) {}

 protected:
  DialogKind Kind() const override { return DialogKind::SaveFile; }
};
