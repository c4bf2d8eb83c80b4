#pragma once
// TSaveDialog: choosing the file to save to.
#include "platform/vcl/Export.h"
#include "platform/vcl/OpenDialog.h"

class VCL_API TSaveDialog : public TOpenDialog {
 public:
  // A save dialog asks before it replaces a file, unless told otherwise.
  explicit TSaveDialog(TComponent* Owner) : TOpenDialog(Owner) { OptionsRef() |= ofOverwritePrompt; }

 protected:
  DialogKind Kind() const override { return DialogKind::SaveFile; }
};
