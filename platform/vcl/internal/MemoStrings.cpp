/*
 * Presents a memo's text as a list of lines. Each operation reads the text into a QStringList, and
 * each change writes the whole list back. During an update both go to pending_ instead, so a run
 * of edits touches the memo once.
 */
#include "platform/vcl/internal/MemoStrings.h"

#include <QPlainTextEdit>

#include "platform/vcl/Memo.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

QStringList MemoStrings::Read() const {
  if (batching_) return pending_;
  const QString text = Q(memo_->GetText());
  // Splitting an empty text would give one empty line instead of none.
  if (text.isEmpty()) return {};
  QStringList lines = text.split('\n');
  // "a\nb\n" splits into "a", "b" and "", and the last is dropped; "a\n\n" keeps one empty line
  // after "a".
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void MemoStrings::Write(const QStringList& lines) {
  if (batching_) {
    pending_ = lines;
    return;
  }
  // As on the original, every line written through Lines ends with a line break.
  memo_->ApplyText(lines.isEmpty() ? std::string() : S(lines.join('\n') + '\n'));
}

int MemoStrings::Count() const { return static_cast<int>(Read().size()); }

std::string MemoStrings::Strings(int index) const {
  const QStringList l = Read();
  if (index < 0 || index >= l.size()) IndexError(index);
  return S(l[index]);
}

void MemoStrings::Set(int index, const std::string& s) {
  QStringList l = Read();
  if (index < 0 || index >= l.size()) IndexError(index);
  l[index] = Q(s);
  Write(l);
}

void MemoStrings::Insert(int index, const std::string& s) {
  QStringList l = Read();
  // Unlike in Set and Delete, an index equal to the count is valid and appends.
  if (index < 0 || index > l.size()) IndexError(index);
  l.insert(index, Q(s));
  Write(l);
}

void MemoStrings::Delete(int index) {
  QStringList l = Read();
  if (index < 0 || index >= l.size()) IndexError(index);
  l.removeAt(index);
  Write(l);
}

void MemoStrings::Clear() { Write({}); }

void MemoStrings::SetUpdateState(bool updating) {
  // Between BeginUpdate and EndUpdate the lines change in memory; the memo once at the end.
  if (updating) {
    // Read before the flag is set, as Read would otherwise return pending_ itself and not the
    // memo's lines.
    pending_ = Read();
    batching_ = true;
  } else {
    // Cleared first, so that Write reaches the memo.
    batching_ = false;
    Write(pending_);
    pending_.clear();
  }
}
