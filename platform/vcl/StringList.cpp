/*
 * Keeps texts and their attached pointers together in one vector and, once sorted_ is set, holds
 * them in the order Compare gives. Sorting, binary search and duplicate detection all use Compare,
 * so case sensitivity decides both the order and what counts as equal. An edit that is refused
 * throws before Changing, so it fires no event. While an update is open the events of single edits
 * stay silent, and SetUpdateState sends one pair for the whole batch.
 */
#include "platform/vcl/StringList.h"

#include <QString>
#include <algorithm>

#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/Exception.h"
#include "platform/vcl/internal/QtText.h"

int TStringList::Compare(const std::string& a, const std::string& b) const {
  // Spares identical texts the two conversions and the collation.
  if (caseSensitive_ && a == b) return 0;
  return vcl_internal::CollateCompare(QString::fromStdString(a), QString::fromStdString(b),
                                      caseSensitive_);
}

void TStringList::Changing() {
  if (UpdateCount() == 0) CallEventHandler(OnChanging, this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) CallEventHandler(OnChange, this);
}

void TStringList::SetUpdateState(bool updating) {
  // BeginUpdate has already raised the count here, so Changing would stay silent; the handlers are
  // called directly.
  if (updating) CallEventHandler(OnChanging, this);
  else CallEventHandler(OnChange, this);
}

std::string TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[static_cast<size_t>(index)].text;
}

void TStringList::Set(int index, const std::string& s) {
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  items_[static_cast<size_t>(index)].text = s;
  Changed();
}

void* TStringList::Objects(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetObject(int index, void* object) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  items_[static_cast<size_t>(index)].object = object;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  if (index < 0 || index > Count()) IndexError(index);
  Changing();
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    Changing();
    items_.push_back(Item{s, nullptr});
    Changed();
    return Count() - 1;
  }
  int index = 0;
  // Find sets index on a miss too, and that is where the text goes. Under dupAccept an equal text
  // falls through and is inserted before its equals.
  if (Find(s, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
  }
  Changing();
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
  return index;
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int i = 0;
    return Find(s, i) ? i : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(items_[static_cast<size_t>(i)].text, s) == 0) return i;
  return -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  // Ends with lo on the first item not below s. Looking for "b" in a, b, b, c under dupAccept: mid
  // 1 matches and hi becomes 0, then mid 0 is below and lo becomes 1.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int c = Compare(items_[static_cast<size_t>(mid)].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // One match is enough here: hi is already mid - 1, so this ends the loop with the match as
        // the index.
        if (duplicates_ != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Sorted before the flag goes up, so a handler that calls IndexOf meanwhile still gets the
  // linear search. Switching sorting off keeps the current order.
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool c) {
  if (c == caseSensitive_) return;
  caseSensitive_ = c;
  // The order made under the old setting may not fit the new Compare, and Find's halving relies on
  // that fit.
  if (sorted_) Sort();
}

void TStringList::Sort() {
  Changing();
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
  Changed();
}

void TStringList::CustomSort(const std::function<int(TStringList*, int, int)>& compare) {
  if (!compare || Count() < 2) return;
  Changing();
  // Sort an index permutation with the caller's comparison on the current order.
  std::vector<int> order(static_cast<size_t>(Count()));
  for (int i = 0; i < Count(); ++i) order[static_cast<size_t>(i)] = i;
  // The callback gets positions and reads the texts through this list, so items_ must not move
  // until the sort is over. An order of 2, 0, 1 then puts old item 2 first.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(items_[static_cast<size_t>(i)]);
  items_.swap(sorted);
  Changed();
}
