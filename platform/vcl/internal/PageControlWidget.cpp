#include "platform/vcl/internal/PageControlWidget.h"

#include <algorithm>

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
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

QStyleOptionTabWidgetFrame PageControlWidget::FrameOption() const {
  QStyleOptionTabWidgetFrame o;
  o.initFrom(this);
  o.rect = display.adjusted(-2, -2, 2, 2);
  return o;
}

namespace {

constexpr int kCorner = 8;  // the part of each corner drawn as the style drew it
constexpr int kRows = 24;   // rows per fill

// Qt's raster engine hands a fill of 96 spans or more to its thread pool and
// waits for it: a span per row of a vertical line, a span per pixel of a
// horizontal one, so a frame's lines each cost a hand-off worth more than
// their pixels. Each fill here keeps to the part of the area being painted: an
// opaque one inside it needs no spans, a translucent one goes in bands of
// kRows rows.
void Fill(QPainter& p, const QRegion& area, const QRect& r, const QColor& c) {
  if (c.alpha() == 0) return;
  for (const QRect& piece : area & r) {
    if (c.alpha() == 255) {
      p.fillRect(piece, c);
      continue;
    }
    for (int y = piece.top(); y <= piece.bottom(); y += kRows)
      p.fillRect(QRect(piece.left(), y, piece.width(), std::min(kRows, piece.bottom() + 1 - y)), c);
  }
}

}  // namespace

// Fusion's frame is straight lines: drawn once small, its corners are copied
// and each row and column of its edges and its inside filled to size.
void PageControlWidget::PaintFrame(QPainter& p, const QRegion& area) const {
  const QStyleOptionTabWidgetFrame o = FrameOption();
  const QRect r = o.rect;
  constexpr int t = 2 * kCorner + 1;
  // The small drawing is in device pixels: a scaled screen gets the style's own.
  if (r.width() <= t || r.height() <= t || devicePixelRatioF() != 1.0 ||
      style()->name() != QLatin1String("fusion")) {
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
    return;
  }
  QImage tile(t, t, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  {
    QPainter tp(&tile);
    QStyleOptionTabWidgetFrame small = o;
    small.rect = tile.rect();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &small, &tp, this);
  }
  const int right = r.right() - kCorner + 1, bottom = r.bottom() - kCorner + 1;
  p.drawImage(r.topLeft(), tile, QRect(0, 0, kCorner, kCorner));
  p.drawImage(QPoint(right, r.top()), tile, QRect(kCorner + 1, 0, kCorner, kCorner));
  p.drawImage(QPoint(r.left(), bottom), tile, QRect(0, kCorner + 1, kCorner, kCorner));
  p.drawImage(QPoint(right, bottom), tile, QRect(kCorner + 1, kCorner + 1, kCorner, kCorner));
  const int inner = r.width() - 2 * kCorner, tall = r.height() - 2 * kCorner;
  for (int i = 0; i < kCorner; ++i) {
    Fill(p, area, QRect(r.left() + kCorner, r.top() + i, inner, 1), tile.pixelColor(kCorner, i));
    Fill(p, area, QRect(r.left() + kCorner, bottom + i, inner, 1), tile.pixelColor(kCorner, kCorner + 1 + i));
    Fill(p, area, QRect(r.left() + i, r.top() + kCorner, 1, tall), tile.pixelColor(i, kCorner));
    Fill(p, area, QRect(right + i, r.top() + kCorner, 1, tall), tile.pixelColor(kCorner + 1 + i, kCorner));
  }
  Fill(p, area, QRect(r.left() + kCorner, r.top() + kCorner, inner, tall), tile.pixelColor(kCorner, kCorner));
}

void PageControlWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  PaintFrame(p, e->region());
}
