/*
 * Serves the rows of a flat list to Qt's views and announces changes to them. The program edits
 * through Insert, Remove, Clear and the setters; a user's tick arrives from the view through
 * setData, the one place that calls onUserCheck. The program's methods don't check their indexes,
 * so callers must pass valid ones.
 */
#include "platform/vcl/internal/ListModel.h"

int ListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is itself a row, and rows have no children.
  return parent.isValid() ? 0 : Count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const Row& r = At(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(r.text);
    case Qt::CheckStateRole:
      // An empty value makes the view draw no check box at all, unlike Qt::Unchecked.
      return checkable ? QVariant(static_cast<int>(r.check)) : QVariant();
    default:
      return {};
  }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !checkable || !index.isValid()) return false;
  const int row = index.row();
  Qt::CheckState next = static_cast<Qt::CheckState>(value.toInt());
  // The user's click cycles unchecked -> checked -> grayed (when allowed) -> unchecked.
  const Qt::CheckState now = rows_[static_cast<size_t>(row)].check;
  next = now == Qt::Unchecked ? Qt::Checked
         : now == Qt::Checked ? (allowGrayed ? Qt::PartiallyChecked : Qt::Unchecked)
                              : Qt::Unchecked;
  rows_[static_cast<size_t>(row)].check = next;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  // The row already holds its new state here, so the callback can read it with At(row).
  if (onUserCheck) onUserCheck(row);
  return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (checkable) f |= Qt::ItemIsUserCheckable;
  if (!At(index.row()).enabled) f &= ~Qt::ItemIsEnabled;
  return f;
}

void ListModel::Insert(int i, Row row) {
  // Qt must hear of the insertion before the vector changes and again after it, or its views keep
  // stale indexes. An i equal to Count() appends.
  beginInsertRows(QModelIndex(), i, i);
  rows_.insert(rows_.begin() + i, std::move(row));
  endInsertRows();
}

void ListModel::Remove(int i) {
  beginRemoveRows(QModelIndex(), i, i);
  rows_.erase(rows_.begin() + i);
  endRemoveRows();
}

void ListModel::Clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void ListModel::SetText(int i, const std::string& text) {
  rows_[static_cast<size_t>(i)].text = text;
  const QModelIndex mi = index(i);
  emit dataChanged(mi, mi, {Qt::DisplayRole});
}

void ListModel::SetCheck(int i, Qt::CheckState s) {
  rows_[static_cast<size_t>(i)].check = s;
  const QModelIndex mi = index(i);
  emit dataChanged(mi, mi, {Qt::CheckStateRole});
}

void ListModel::SetEnabled(int i, bool e) {
  rows_[static_cast<size_t>(i)].enabled = e;
  const QModelIndex mi = index(i);
  // No roles are named, so views refresh everything: the enabled state reaches them through flags
  // and has no role of its own.
  emit dataChanged(mi, mi);
}
