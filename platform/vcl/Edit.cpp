/*
 * Wraps a QLineEdit and turns its text changes into OnChange. Typing arrives through the
 * textChanged connection; text set by code goes through ApplyText or SetSelText, which make the
 * change inside a CodeChange scope and then consult the event rule table before firing.
 */
#include "platform/vcl/Edit.h"

#include <QLineEdit>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TEdit::TEdit(TComponent* Owner) : TWinControl(Owner), edit_(new QLineEdit) {
  InitColor(clWindow);
  AttachWidget(edit_);
  SetBounds(0, 0, 121, 21);
  Bridge()->OnUser(edit_, &QLineEdit::textChanged, [this](const QString&) {
    modified_ = true;
    UpdateAccessibleName();
    Change();
  });
}

TEdit::~TEdit() { BeginDestruction(); }

std::string TEdit::GetText() const { return S(edit_->text()); }

void TEdit::ApplyText(const std::string& text) {
  QString t = Q(text);
  // The case is applied before the comparison, so setting "abc" in an upper-case field that shows
  // "ABC" counts as no change and fires nothing.
  if (charCase_ == ecUpperCase) t = t.toUpper();
  if (charCase_ == ecLowerCase) t = t.toLower();
  if (t == edit_->text()) return;
  {
    // The inner block ends this scope before OnChange runs, so the handler is not called inside
    // it.
    CodeChange change(this);
    edit_->setText(t);
  }
  UpdateAccessibleName();
  if (FiresFromCode(TEventRule::EditText)) Change();
}

std::string TEdit::AccessibleText() const {
  // The text of a password field stays out of reach of screen readers and automation.
  return passwordChar_ ? std::string() : S(edit_->text());
}

void TEdit::Change() { FireEvent(OnChange, this); }

void TEdit::SetPasswordChar(char c) {
  passwordChar_ = c;
  // The character acts as an on/off switch: Qt draws its own mask symbol, and 0 shows the text
  // again. The accessible name is refreshed afterwards because AccessibleText depends on
  // passwordChar_.
  edit_->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
  UpdateAccessibleName();
}

void TEdit::SetReadOnly(bool r) {
  readOnly_ = r;
  edit_->setReadOnly(r);
}

void TEdit::SetMaxLength(int n) {
  maxLength_ = n;
  // Zero or less maps to 32767, QLineEdit's default limit, while maxLength_ keeps the value given.
  edit_->setMaxLength(n > 0 ? n : 32767);
}

void TEdit::SetCharCase(TEditCharCase c) {
  charCase_ = c;
  // Converts the text already present; going back to ecNormal does not restore the earlier case.
  ApplyText(GetText());
}

std::string TEdit::TextHint() const { return S(edit_->placeholderText()); }

void TEdit::SetTextHint(const std::string& hint) { edit_->setPlaceholderText(Q(hint)); }

void TEdit::SetBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  edit_->setFrame(b != bsNone);
}

int TEdit::SelStart() const {
  // With a selection the cursor may stand at either end, so the start is asked for directly.
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void TEdit::SetSelStart(int s) {
  CodeChange change(this);
  // Moving the cursor drops any selection, so set the start before the length.
  edit_->setCursorPosition(s);
}

int TEdit::SelLength() const { return static_cast<int>(edit_->selectedText().size()); }

void TEdit::SetSelLength(int n) {
  CodeChange change(this);
  edit_->setSelection(SelStart(), n);
}

std::string TEdit::SelText() const { return S(edit_->selectedText()); }

void TEdit::SetSelText(const std::string& t) {
  // Insert replaces the selection and obeys the length limit, so the whole text is compared to
  // learn whether anything changed.
  const QString before = edit_->text();
  {
    CodeChange change(this);
    edit_->insert(Q(t));
  }
  if (edit_->text() != before && FiresFromCode(TEventRule::EditText)) Change();
}

void TEdit::SelectAll() { edit_->selectAll(); }

void TEdit::DoEnter() {
  if (autoSelect_) edit_->selectAll();
  TWinControl::DoEnter();
}
