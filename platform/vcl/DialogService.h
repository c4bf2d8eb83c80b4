#pragma once
// The one service every message box, input box, standard dialog and modal
// showing of a form goes through. In a normal run it shows real dialogs; a test
// installs a responder that records each request and answers it.
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

class TCustomForm;

enum class DialogKind {
  MessageBox,    // Application->MessageBox: flags MB_*, result ID*
  ShowMessage,   // ShowMessage: result ignored
  MessageDlg,    // MessageDlg: flags = TMsgDlgType, result mr*
  InputBox,      // InputBox / InputQuery: result mrOk or mrCancel, text
  OpenFile,      // TOpenDialog: result mrOk when chosen, text (and files)
  SaveFile,      // TSaveDialog
  Color,         // TColorDialog: color
  Font,          // TFontDialog: font fields
  Print,         // TPrintDialog
  PrinterSetup,  // TPrinterSetupDialog
  ShowModal,     // TCustomForm::ShowModal: result = modal result
  Exception      // an exception shown by the application: flags MB_OK | MB_ICONSTOP
};
VCL_API const char* DialogKindName(DialogKind kind);

// Every member has its default, so that {kind, ...} and {result, text} forms stay short.
struct VCL_API DialogRequest {
  DialogKind kind = DialogKind::MessageBox;
  std::string title{}, text{};
  int flags = 0;
  std::vector<std::string> buttons{};  // labels, in order
  std::string defaultText{};           // input default; proposed file name
  TCustomForm* form = nullptr;         // the form shown modally
  // File dialogs.
  std::string filter{}, initialDir{}, defaultExt{};
  int filterIndex = 1;
  unsigned options = 0;
  // Colour and font dialogs: the current values.
  TColor color = 0;
  std::string fontName{};
  int fontSize = 0;
  unsigned fontStyle = 0;
};

struct VCL_API DialogAnswer {
  int result = 0;
  std::string text{};
  TColor color = 0;
  std::vector<std::string> files{};  // several chosen files (text holds the first)
  int filterIndex = 0;               // 0: unchanged
  std::string fontName{};
  int fontSize = 0;
  unsigned fontStyle = 0;
  TColor fontColor = 0;
  int copies = 1;
};

// For ShowModal: answer with the form's own ModalResult (set by the script's callback).
constexpr int kModalResultOfForm = -1;

class VCL_API DialogResponder {
 public:
  virtual ~DialogResponder() = default;
  virtual DialogAnswer Respond(const DialogRequest& request) = 0;
};

// nullptr goes back to real dialogs.
VCL_API void SetDialogResponder(DialogResponder* responder);
VCL_API DialogResponder* GetDialogResponder();
// Shows the dialog (or asks the responder) and returns the answer.
VCL_API DialogAnswer RunDialog(const DialogRequest& request);
