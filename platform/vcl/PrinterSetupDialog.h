/*
 * Keeps no choice of its own: Execute writes the accepted one to the shared Printer().
 */
#pragma once
// TPrinterSetupDialog: the printer's settings.
#include "platform/vcl/CommonDialog.h"
#include "platform/vcl/Export.h"

class VCL_API TPrinterSetupDialog : public TCommonDialog {
 public:
  explicit TPrinterSetupDialog(TComponent* Owner) : TCommonDialog(Owner) {}
  bool Execute() override;
};
