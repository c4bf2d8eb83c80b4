/*
 * Wraps a QPlainTextEdit, which holds the text and selection itself. Typing reaches the
 * textChanged handler, which applies MaxLength, sets Modified and fires OnChange. Text set from
 * code goes through ApplyText instead, which works under a CodeChange guard, leaves Modified as it
 * was and fires OnChange itself when the event rule says so.
 */
#include "platform/vcl/Memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/MemoStrings.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TMemo::TMemo(TComponent* Owner)
    : TWinControl(Owner), edit_(new QPlainTextEdit), lines_(std::make_unique<MemoStrings>(this)) {
  InitColor(clWindow);
  AttachWidget(edit_);
  Bridge()->AddPart(edit_->viewport());
  SetBounds(0, 0, 185, 89);
  SetScrollBars(ssNone);
  SetWordWrap(true);
  Bridge()->OnUser(edit_, &QPlainTextEdit::textChanged, [this] {
    // MaxLength holds for typing.
    if (maxLength_ > 0 && edit_->toPlainText().size() > maxLength_) {
      // Deleting changes the text again; the guard keeps that change from entering this handler a
      // second time.
      CodeChange change(this);
      edit_->textCursor().deletePreviousChar();
    }
    modified_ = true;
    FireEvent(OnChange, this);
  });
}

TMemo::~TMemo() { BeginDestruction(); }

TStrings* TMemo::Lines() const { return lines_.get(); }

std::string TMemo::GetText() const { return S(edit_->toPlainText()); }

void TMemo::ApplyText(const std::string& text) {
  const QString t = Q(text);
  // Equal text stops here, so no event fires and the cursor and undo history, which setPlainText
  // would reset, survive.
  if (t == edit_->toPlainText()) return;
  {
    CodeChange change(this);
    edit_->setPlainText(t);
  }
  // The guard's block has ended by now, so the handler does not run under it.
  if (FiresFromCode(TEventRule::MemoText)) FireEvent(OnChange, this);
}

void TMemo::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  const bool h = s == ssHorizontal || s == ssBoth;
  const bool v = s == ssVertical || s == ssBoth;
  edit_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool w) {
  wordWrap_ = w;
  edit_->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetReadOnly(bool r) {
  readOnly_ = r;
  edit_->setReadOnly(r);
}

void TMemo::SetAlignment(TAlignment a) {
  alignment_ = a;
  // The option is read, changed and written back so that its other settings, such as wrapping, are
  // kept.
  QTextOption o = edit_->document()->defaultTextOption();
  o.setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  edit_->document()->setDefaultTextOption(o);
}

void TMemo::SelectAll() { edit_->selectAll(); }

int TMemo::SelStart() const { return edit_->textCursor().selectionStart(); }

void TMemo::SetSelStart(int s) {
  QTextCursor c = edit_->textCursor();
  c.setPosition(s);
  CodeChange change(this);
  edit_->setTextCursor(c);
}

int TMemo::SelLength() const {
  const QTextCursor c = edit_->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

std::string TMemo::SelText() const { return S(edit_->textCursor().selectedText()); }
