/*
 * Sends each dialog request either to the installed responder or to the real Qt dialogs. The
 * choice rests on one pointer shared by the whole process. The pointer is not owned here, so a
 * responder must outlive its installation.
 */
#include "platform/vcl/DialogService.h"

#include "platform/vcl/internal/QtDialogs.h"

namespace {
DialogResponder* g_responder = nullptr;
}

const char* DialogKindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::MessageBox: return "MessageBox";
    case DialogKind::ShowMessage: return "ShowMessage";
    case DialogKind::MessageDlg: return "MessageDlg";
    case DialogKind::InputBox: return "InputBox";
    case DialogKind::OpenFile: return "OpenFile";
    case DialogKind::SaveFile: return "SaveFile";
    case DialogKind::Color: return "Color";
    case DialogKind::Font: return "Font";
    case DialogKind::Print: return "Print";
    case DialogKind::PrinterSetup: return "PrinterSetup";
    case DialogKind::ShowModal: return "ShowModal";
    case DialogKind::Exception: return "Exception";
  }
  // Reached only when kind holds a value that matches no enumerator.
  return "?";
}

void SetDialogResponder(DialogResponder* responder) { g_responder = responder; }
DialogResponder* GetDialogResponder() { return g_responder; }

DialogAnswer RunDialog(const DialogRequest& request) {
  // The responder's answer goes back unchanged, and ShowRealDialog is not called.
  if (g_responder) return g_responder->Respond(request);
  return ShowRealDialog(request);
}
