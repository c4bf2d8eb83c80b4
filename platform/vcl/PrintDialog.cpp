/*
 * Execute returns true just for mrOk and then stores at least one copy; cancelling leaves the
 * count unchanged.
 */
#include "platform/vcl/PrintDialog.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"

bool TPrintDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::Print;
  r.title = Title();
  r.buttons = {"Print", "Cancel"};
  const DialogAnswer a = RunDialog(r);
  if (a.result != mrOk) return false;
  copies_ = a.copies > 0 ? a.copies : 1;
  return true;
}
