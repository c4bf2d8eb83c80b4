/*
 * Turns message and input calls into a DialogRequest, passes it to RunDialog, which blocks or
 * answers at once, and reduces the answer to a plain return value. InputBox is built on
 * InputQuery.
 */
#include "platform/vcl/Dialogs.h"

#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"

void ShowMessage(const std::string& text) {
  DialogRequest r;
  r.kind = DialogKind::ShowMessage;
  r.title = Application->Title();
  r.text = text;
  r.buttons = {"OK"};
  RunDialog(r);
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  // Indexed by TMsgDlgType, so the order must follow that enum; mtCustom takes the application's
  // title instead of its empty entry.
  static const char* const titles[] = {"Warning", "Error", "Information", "Confirm", ""};
  DialogRequest r;
  r.kind = DialogKind::MessageDlg;
  r.title = type == mtCustom ? Application->Title() : titles[type];
  r.text = text;
  r.flags = type;
  // The order of this table sets the order of the labels: mbCancel | mbYes gives Yes, then Cancel.
  const std::pair<TMsgDlgButtons, const char*> names[] = {
      {mbYes, "Yes"},       {mbNo, "No"},         {mbOK, "OK"},         {mbCancel, "Cancel"},
      {mbAbort, "Abort"},   {mbRetry, "Retry"},   {mbIgnore, "Ignore"}, {mbAll, "All"},
      {mbNoToAll, "No to All"}, {mbYesToAll, "Yes to All"}, {mbHelp, "Help"}};
  for (const auto& [bit, name] : names)
    if (buttons & bit) r.buttons.push_back(name);
  // A mask with no known bit still gets one button.
  if (r.buttons.empty()) r.buttons.push_back("OK");
  // The mask travels as decimal text, as flags holds the type: mbYesNoCancel arrives as "11".
  r.defaultText = std::to_string(buttons);
  return RunDialog(r).result;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  DialogRequest r;
  r.kind = DialogKind::InputBox;
  r.title = caption;
  r.text = prompt;
  r.defaultText = value;
  r.buttons = {"OK", "Cancel"};
  const DialogAnswer a = RunDialog(r);
  if (a.result != mrOk) return false;
  value = a.text;
  return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
  std::string v = defaultText;
  // An empty text confirmed with OK comes back empty; defaultText replaces it only on cancel.
  return InputQuery(caption, prompt, v) ? v : defaultText;
}
