#include "platform/vcl/PrinterSetupDialog.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"

bool TPrinterSetupDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::PrinterSetup;
  r.title = Title();
  r.buttons = {"OK", "Cancel"};
  return RunDialog(r).result == mrOk;
}
