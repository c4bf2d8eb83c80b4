#pragma once
// Internal to platform/ (includes Qt): a page control's widget: a tab strip of
// standard tabs and the framed area the pages fill.
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWidget>

class TabStrip : public QTabBar {
 public:
  int rowHeight = 20;

 protected:
  QSize tabSizeHint(int index) const override;
};

class PageControlWidget : public QWidget {
 public:
  PageControlWidget();
  TabStrip* strip;
  QRect display;
  // The frame around the pages, as the style draws it.
  QStyleOptionTabWidgetFrame FrameOption() const;
  // Only what lies in the area, which the painter is clipped to.
  void PaintFrame(QPainter& p, const QRegion& area) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
