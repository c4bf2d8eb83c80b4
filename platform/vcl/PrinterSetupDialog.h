#pragma once
// TPrinterSetupDialog: the printer's settings.
#include "platform/vcl/CommonDialog.h"

class TPrinterSetupDialog : public TCommonDialog {
 public:
  explicit TPrinterSetupDialog(TComponent* Owner) : TCommonDialog(Owner) {}
  bool Execute() override;
};
