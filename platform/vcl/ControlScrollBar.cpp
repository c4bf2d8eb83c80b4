/*
 * Reads and changes a Qt scroll bar that it points to but does not own, keeping no state of its
 * own.
 */
#include "platform/vcl/ControlScrollBar.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

int TControlScrollBar::Position() const { return bar_->value(); }
void TControlScrollBar::SetPosition(int p) { bar_->setValue(p); }
// The maximum stops one page short of the end: a maximum of 300 and a page of 200 give 500.
int TControlScrollBar::Range() const { return bar_->maximum() + bar_->pageStep(); }
bool TControlScrollBar::Visible() const { return !bar_->isHidden(); }
int TControlScrollBar::Increment() const { return bar_->singleStep(); }
void TControlScrollBar::SetIncrement(int i) { bar_->setSingleStep(i); }

void TControlScrollBar::SetVisible(bool v) {
  // A scroll area keeps its bars inside a container widget, so the area is two levels up. The area
  // shows and hides them by policy, so the policy is set instead of the bar's own visibility; true
  // means shown when needed.
  auto* area = qobject_cast<QAbstractScrollArea*>(bar_->parentWidget() ? bar_->parentWidget()->parentWidget() : nullptr);
  const Qt::ScrollBarPolicy policy = v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (area && bar_->orientation() == Qt::Horizontal) area->setHorizontalScrollBarPolicy(policy);
  else if (area) area->setVerticalScrollBarPolicy(policy);
  else bar_->setVisible(v);
}
