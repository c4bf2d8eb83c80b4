#pragma once
// A dialog responder for tests: it records every request and answers from a
// queue of expectations, in order; a dialog it does not expect fails the test.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/DialogService.h"

class ScriptedResponder : public DialogResponder {
 public:
  struct Expectation {
    std::vector<DialogKind> kinds;  // any of these
    std::optional<std::string> title;
    std::optional<std::string> text;
    DialogAnswer answer;
    // ShowModal: runs with the form (shown) before the answer is given.
    std::function<void(TCustomForm*)> withForm;
  };

  // Installs itself for its lifetime; the one before comes back afterwards.
  ScriptedResponder();
  ~ScriptedResponder() override;
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  ScriptedResponder& Expect(Expectation e);
  // A message box, ShowMessage or MessageDlg with exactly this text.
  ScriptedResponder& ExpectMessage(const std::string& text, int answer = IDOK);
  ScriptedResponder& ExpectMessage(const std::string& title, const std::string& text, int answer);
  // The application's exception box.
  ScriptedResponder& ExpectException(const std::string& text);
  // An input box: the text typed (or cancelled with mrCancel).
  ScriptedResponder& ExpectInput(const std::string& typed, int result = 1);
  // A file dialog: the file chosen; an empty path cancels.
  ScriptedResponder& ExpectOpenFile(const std::string& path);
  // `filterIndex`: the kind of file chosen in the dialog (0: left as it was).
  ScriptedResponder& ExpectSaveFile(const std::string& path, int filterIndex = 0);
  ScriptedResponder& ExpectColor(TColor color);
  // A form shown modally, by its Name; `withForm` may click its buttons. The
  // result is the form's own ModalResult unless one is given.
  ScriptedResponder& ExpectShowModal(const std::string& formName,
                                     std::function<void(TCustomForm*)> withForm = nullptr,
                                     int result = kModalResultOfForm);

  const std::vector<DialogRequest>& Requests() const { return requests_; }
  size_t Pending() const { return queue_.size(); }

  DialogAnswer Respond(const DialogRequest& request) override;

 private:
  static std::string Describe(const DialogRequest& r);
  std::vector<Expectation> queue_;
  std::vector<DialogRequest> requests_;
  DialogResponder* previous_;
};
