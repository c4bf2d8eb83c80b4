#include "platform/vcl/internal/PageControlWidget.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

QSize TabStrip::tabSizeHint(int index) const {
  QSize s = QTabBar::tabSizeHint(index);
  const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast;
  if (vertical) s.setWidth(rowHeight);
  else s.setHeight(rowHeight);
  return s;
}

PageControlWidget::PageControlWidget() : strip(new TabStrip) {
  strip->setParent(this);
  strip->setDrawBase(false);
  strip->setExpanding(false);
  strip->setUsesScrollButtons(true);
  strip->setElideMode(Qt::ElideNone);
  strip->setFocusPolicy(Qt::TabFocus);
  strip->show();
}

void PageControlWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame o;
  o.initFrom(this);
  o.rect = display.adjusted(-2, -2, 2, 2);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
}
