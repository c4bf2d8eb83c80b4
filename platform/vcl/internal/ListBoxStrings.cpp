/*
 * Serves a list box's items through the string-list interface. Text and object sit together in a
 * row of the list model, so there is no second list to keep in step. Edits to rows and texts are
 * made under a CodeChange guard, so the signals they cause are not reported as the user's; Add and
 * Delete also ask the list box about sorting and selection.
 */
#include "platform/vcl/internal/ListBoxStrings.h"

#include <QListView>
#include <QString>

#include "platform/vcl/ListBox.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/ListModel.h"
#include "platform/vcl/internal/QtText.h"

void ListBoxStrings::Check(int index) const {
  if (index < 0 || index >= model_->Count()) IndexError(index);
}

int ListBoxStrings::Count() const { return model_->Count(); }

std::string ListBoxStrings::Strings(int index) const {
  Check(index);
  return model_->At(index).text;
}

void ListBoxStrings::Set(int index, const std::string& s) {
  Check(index);
  CodeChange change(list_);
  model_->SetText(index, s);
}

void* ListBoxStrings::Objects(int index) const {
  Check(index);
  return model_->At(index).object;
}

void ListBoxStrings::SetObject(int index, void* object) {
  Check(index);
  model_->SetObject(index, object);
}

void ListBoxStrings::Insert(int index, const std::string& s) {
  // An index equal to the count appends.
  if (index < 0 || index > model_->Count()) IndexError(index);
  CodeChange change(list_);
  model_->Insert(index, ListModel::Row{s});
}

int ListBoxStrings::Add(const std::string& s) {
  int i = model_->Count();
  if (list_->Sorted()) {
    // Alphabetical without regard to case, after equal texts.
    const QString q = QString::fromStdString(s);
    // Needs the rows in order already. Adding "b" to "A", "B", "C" tries "B", then "C", and ends
    // at 2.
    int lo = 0, hi = model_->Count();
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (vcl_internal::CollateCompare(QString::fromStdString(model_->At(mid).text), q) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    i = lo;
  }
  Insert(i, s);
  return i;
}

void ListBoxStrings::Delete(int index) {
  Check(index);
  // Qt would move a single selection to the next row; the original leaves none.
  const int selected = list_->MultiSelect() ? -2 : list_->ItemIndex();
  CodeChange change(list_);
  model_->Remove(index);
  if (selected == -2) return;
  // With row 5 selected, deleting row 2 makes it 4, deleting row 5 gives -1 and deleting row 7
  // leaves 5.
  const int expected = selected < index ? selected : selected > index ? selected - 1 : -1;
  if (list_->ItemIndex() != expected) list_->SetItemIndex(expected);
}

void ListBoxStrings::Clear() {
  CodeChange change(list_);
  model_->Clear();
}

// Compares exactly, so unlike the sort order it tells upper from lower case; the first of equal
// texts is found.
int ListBoxStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < model_->Count(); ++i)
    if (model_->At(i).text == s) return i;
  return -1;
}

void ListBoxStrings::SetUpdateState(bool updating) {
  // The list is not redrawn between BeginUpdate and EndUpdate.
  list_->SetRedraw(!updating);
}
