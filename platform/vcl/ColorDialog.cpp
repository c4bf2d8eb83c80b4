/*
 * Sends the title and current colour to RunDialog, and takes over the answered colour only after
 * OK.
 */
#include "platform/vcl/ColorDialog.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"

bool TColorDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::Color;
  r.title = Title();
  r.color = color_;
  r.buttons = {"OK", "Cancel"};
  const DialogAnswer a = RunDialog(r);
  if (a.result != mrOk) return false;
  color_ = a.color;
  return true;
}
