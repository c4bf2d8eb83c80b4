#include "platform/vcl/PrinterSetupDialog.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Printers.h"

bool TPrinterSetupDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::PrinterSetup;
  r.title = Title();
  r.buttons = {"OK", "Cancel"};
  r.defaultText = Printer()->PrinterName();  // the printer chosen before
  const DialogAnswer a = RunDialog(r);
  if (a.result != mrOk) return false;
  // The chosen printer becomes the application's; an answer naming none keeps it.
  if (!a.text.empty())
    Printer()->SetPrinterName(a.text);
  else if (!a.files.empty() && !a.files.front().empty())
    Printer()->SetOutputFileName(a.files.front());  // printing to a PDF file
  return true;
}
