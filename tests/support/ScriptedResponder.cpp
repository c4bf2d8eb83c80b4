/*
 * Plays the user in front of the application's dialogs. The Expect functions append scripted
 * answers to queue_, Respond compares each request with the front entry alone, and the destructor
 * fails the test for entries left over. Expectations must therefore be queued in the order the
 * dialogs open, each before its dialog appears.
 */
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/CustomForm.h"

// Nested responders must go in the reverse order of their creation, because the destructor puts
// previous_ back without looking at which one is installed.
ScriptedResponder::ScriptedResponder() : previous_(GetDialogResponder()) { SetDialogResponder(this); }

ScriptedResponder::~ScriptedResponder() {
  SetDialogResponder(previous_);
  for (const Expectation& e : queue_)
    ADD_FAILURE() << "expected dialog never shown: "
                  << (e.kinds.empty() ? "?" : DialogKindName(e.kinds.front()))
                  << (e.text ? " \"" + *e.text + "\"" : std::string());
}

std::string ScriptedResponder::Describe(const DialogRequest& r) {
  return std::string(DialogKindName(r.kind)) + " title \"" + r.title + "\" text \"" + r.text + "\"";
}

ScriptedResponder& ScriptedResponder::Expect(Expectation e) {
  queue_.push_back(std::move(e));
  return *this;
}

// The title stays unset, which Respond takes as any title.
ScriptedResponder& ScriptedResponder::ExpectMessage(const std::string& text, int answer) {
  Expectation e;
  e.kinds = {DialogKind::MessageBox, DialogKind::ShowMessage, DialogKind::MessageDlg};
  e.text = text;
  e.answer.result = answer;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectMessage(const std::string& title,
                                                    const std::string& text, int answer) {
  Expectation e;
  e.kinds = {DialogKind::MessageBox, DialogKind::ShowMessage, DialogKind::MessageDlg};
  e.title = title;
  e.text = text;
  e.answer.result = answer;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectException(const std::string& text) {
  Expectation e;
  e.kinds = {DialogKind::Exception};
  e.text = text;
  e.answer.result = IDOK;
  return Expect(std::move(e));
}

// Neither title nor prompt is compared, so any input box takes this answer once it is at the
// front.
ScriptedResponder& ScriptedResponder::ExpectInput(const std::string& typed, int result) {
  Expectation e;
  e.kinds = {DialogKind::InputBox};
  e.answer.result = result;
  e.answer.text = typed;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectOpenFile(const std::string& path) {
  Expectation e;
  e.kinds = {DialogKind::OpenFile};
  e.answer.result = path.empty() ? mrCancel : mrOk;
  e.answer.text = path;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectSaveFile(const std::string& path, int filterIndex) {
  Expectation e;
  e.kinds = {DialogKind::SaveFile};
  e.answer.result = path.empty() ? mrCancel : mrOk;
  e.answer.text = path;
  e.answer.filterIndex = filterIndex;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectColor(TColor color) {
  Expectation e;
  e.kinds = {DialogKind::Color};
  e.answer.result = mrOk;
  e.answer.color = color;
  return Expect(std::move(e));
}

ScriptedResponder& ScriptedResponder::ExpectShowModal(const std::string& formName,
                                                      std::function<void(TCustomForm*)> withForm,
                                                      int result) {
  Expectation e;
  e.kinds = {DialogKind::ShowModal};
  // The form's name travels in text, so Respond compares it with request.text.
  e.text = formName;
  e.withForm = std::move(withForm);
  e.answer.result = result;
  return Expect(std::move(e));
}

DialogAnswer ScriptedResponder::Respond(const DialogRequest& request) {
  // Recorded before any check, so Requests() also holds the dialogs that were refused.
  requests_.push_back(request);
  DialogAnswer refusal;
  refusal.result = request.kind == DialogKind::MessageBox ? IDCANCEL : mrCancel;
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected dialog: " << Describe(request);
    return refusal;
  }
  const Expectation& e = queue_.front();
  // An entry without kinds matches no request.
  const bool kindOk = std::find(e.kinds.begin(), e.kinds.end(), request.kind) != e.kinds.end();
  const bool titleOk = !e.title || *e.title == request.title;
  const bool textOk = !e.text || *e.text == request.text;
  if (!kindOk || !titleOk || !textOk) {
    ADD_FAILURE() << "unexpected dialog: " << Describe(request) << "; expected "
                  << (e.kinds.empty() ? "?" : DialogKindName(e.kinds.front()))
                  << (e.title ? " title \"" + *e.title + "\"" : std::string())
                  << (e.text ? " text \"" + *e.text + "\"" : std::string());
    // The entry stays queued after a mismatch: with A then B expected, a B shown first fails the
    // test and A is still the one awaited.
    return refusal;
  }
  // Copied and removed before withForm runs, since the callback may open another dialog and
  // re-enter Respond; that call must find the next entry at the front, and a reference into queue_
  // would no longer hold.
  Expectation taken = queue_.front();
  queue_.erase(queue_.begin());
  if (taken.withForm && request.form) taken.withForm(request.form);
  return taken.answer;
}
