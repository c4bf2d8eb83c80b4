/*
 * Serves a combo box's items through the string-list interface. The texts live in the QComboBox
 * and the object pointers in a vector beside it; Insert, Delete and Clear change both, so that one
 * index names the same item in each. Changes to the widget are made under a CodeChange guard,
 * which keeps their signals from counting as the user's.
 */
#include "platform/vcl/internal/ComboBoxStrings.h"

#include <QComboBox>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

void ComboBoxStrings::Check(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
}

int ComboBoxStrings::Count() const { return combo_->combo_->count(); }

std::string ComboBoxStrings::Strings(int index) const {
  Check(index);
  return S(combo_->combo_->itemText(index));
}

void ComboBoxStrings::Set(int index, const std::string& s) {
  Check(index);
  // Qt's edit part may take the item's new text: let it decide.
  if (combo_->pending_) combo_->PrepareEditPart();
  CodeChange change(combo_);
  combo_->combo_->setItemText(index, Q(s));
}

void* ComboBoxStrings::Objects(int index) const {
  Check(index);
  return objects_[static_cast<size_t>(index)];
}

void ComboBoxStrings::SetObject(int index, void* object) {
  Check(index);
  objects_[static_cast<size_t>(index)] = object;
}

// Binary search that needs the items in collation order already. Equal texts are stepped over: a
// new "b" among "a", "b", "b", "c" gets place 3, after its equals.
int ComboBoxStrings::SortedPlace(const std::string& s) const {
  const QString q = Q(s);
  int lo = 0, hi = Count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (CollateCompare(combo_->combo_->itemText(mid), q) <= 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

void ComboBoxStrings::Insert(int index, const std::string& s) {
  // An index equal to Count() is allowed and appends.
  if (index < 0 || index > Count()) IndexError(index);
  QComboBox* c = combo_->combo_;
  // Read before the insertion, as Qt may select the first item put into an empty list and show its
  // text.
  const QString edit = c->isEditable() ? c->currentText() : QString();
  CodeChange change(combo_);
  c->insertItem(index, Q(s));
  objects_.insert(objects_.begin() + index, nullptr);
  // Adding items never changes what the edit part shows.
  if (c->isEditable() && c->currentText() != edit) c->setEditText(edit);
}

int ComboBoxStrings::Add(const std::string& s) {
  const int i = combo_->sorted_ ? SortedPlace(s) : Count();
  Insert(i, s);
  return i;
}

void ComboBoxStrings::Delete(int index) {
  Check(index);
  if (combo_->pending_) combo_->PrepareEditPart();
  QComboBox* c = combo_->combo_;
  // Asked before the removal, which changes the current index.
  const bool wasCurrent = c->currentIndex() == index;
  CodeChange change(combo_);
  c->removeItem(index);
  objects_.erase(objects_.begin() + index);
  // The chosen item gone, nothing is chosen (Qt would pick a neighbour).
  if (wasCurrent) c->setCurrentIndex(-1);
}

void ComboBoxStrings::Clear() {
  QComboBox* c = combo_->combo_;
  combo_->pending_ = false;  // the edit part is emptied too
  CodeChange change(combo_);
  c->clear();
  objects_.clear();
  if (c->isEditable()) c->setEditText(QString());
}
