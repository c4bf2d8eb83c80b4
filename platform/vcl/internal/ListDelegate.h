#pragma once
// Internal to platform/ (includes Qt): draws and sizes a list box's rows (fixed
// height, the list's scroll width; owner drawing through the list's handler).
#include <QStyledItemDelegate>

class TListBox;

class ListDelegate : public QStyledItemDelegate {
 public:
  explicit ListDelegate(TListBox* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void Forget() { list_ = nullptr; }

 private:
  TListBox* list_;
};
