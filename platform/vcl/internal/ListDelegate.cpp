/*
 * Paints and measures a list box's rows. For a style other than lbStandard the list's own drawing
 * is tried first, and Qt's default painting follows when DrawItem returns false. After Forget the
 * list pointer is null and both methods fall back to Qt's behaviour.
 */
#include "platform/vcl/internal/ListDelegate.h"

#include <QPainter>

#include "platform/vcl/ListBox.h"

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  if (list_ && list_->Style() != lbStandard) {
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected) state |= odSelected;
    if (option.state & QStyle::State_HasFocus) state |= odFocused;
    if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
    const QRect r = option.rect;
    painter->save();
    painter->setClipRect(r);
    // QRect's right and bottom are inclusive, TRect's here lie one past the end: rows of pixels 0
    // to 19 go out as 0 to 20.
    const bool drawn =
        list_->DrawItem(painter, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, index.row(), state);
    painter->restore();
    if (drawn) return;
  }
  QStyledItemDelegate::paint(painter, option, index);
}

QSize ListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!list_) return QStyledItemDelegate::sizeHint(option, index);
  return QSize(list_->ScrollWidth(), list_->ItemHeight());
}
