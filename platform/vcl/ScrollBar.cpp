/*
 * Holds kind, range, steps and position in its own fields and pushes them all to a QScrollBar
 * through Apply when a setter changes one. The user's scrolling returns by two Qt signals:
 * actionTriggered reaches UserAction, which fires OnScroll, then valueChanged reaches UserValue,
 * which stores the position and fires OnChange.
 */
#include "platform/vcl/ScrollBar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"

TScrollBar::TScrollBar(TComponent* Owner) : TWinControl(Owner), bar_(new QScrollBar(Qt::Horizontal)) {
  AttachWidget(bar_);
  SetBounds(0, 0, 121, 17);
  Apply();
  Bridge()->OnUser(bar_, &QScrollBar::actionTriggered, [this](int a) { UserAction(a); });
  Bridge()->OnUser(bar_, &QScrollBar::valueChanged, [this](int v) { UserValue(v); });
  Bridge()->OnUser(bar_, &QScrollBar::sliderReleased, [this] {
    int pos = position_;
    FireEvent(OnScroll, this, scEndScroll, pos);
  });
}

TScrollBar::~TScrollBar() { BeginDestruction(); }

// With Min 0, Max 100 and PageSize 10 Qt's range ends at 100 - 9 = 91, where the thumb covers 91
// to 100. The range goes in before the value because Qt clamps a value to the current range.
void TScrollBar::Apply() {
  CodeChange change(this);
  bar_->setOrientation(kind_ == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  // Qt counts the page inside the range; the original's Max is the last position.
  bar_->setRange(min_, std::max(min_, max_ - std::max(pageSize_ - 1, 0)));
  bar_->setSingleStep(smallChange_);
  bar_->setPageStep(std::max(largeChange_, pageSize_));
  bar_->setValue(position_);
}

void TScrollBar::SetKind(TScrollBarKind k) {
  if (k == kind_) return;
  kind_ = k;
  // The original swaps width and height when the kind changes.
  SetBounds(Left(), Top(), Height(), Width());
  Apply();
}

void TScrollBar::SetParams(int position, int min, int max) {
  // std::clamp needs min <= max, so Max gives way: SetMin(150) with Max 100 makes the range 150 to
  // 150 and the position 150.
  if (max < min) max = min;
  position = std::clamp(position, min, max);
  const bool changed = position != position_;
  min_ = min;
  max_ = max;
  position_ = position;
  Apply();
  if (changed && FiresFromCode(TEventRule::ScrollBarPosition)) FireEvent(OnChange, this);
}

void TScrollBar::SetSmallChange(int s) {
  smallChange_ = s;
  Apply();
}

void TScrollBar::SetLargeChange(int l) {
  largeChange_ = l;
  Apply();
}

void TScrollBar::SetPageSize(int p) {
  pageSize_ = p;
  Apply();
}

void TScrollBar::UserAction(int action) {
  TScrollCode code = scPosition;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
    case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
    case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
    case QAbstractSlider::SliderToMinimum: code = scTop; break;
    case QAbstractSlider::SliderToMaximum: code = scBottom; break;
    case QAbstractSlider::SliderMove: code = scTrack; break;
    default: return;
  }
  // During actionTriggered sliderPosition() is already the new place while value() is still the
  // old one.
  int pos = bar_->sliderPosition();
  const int proposed = pos;
  FireEvent(OnScroll, this, code, pos);
  // The handler may move the thumb elsewhere.
  if (pos != proposed) {
    CodeChange change(this);
    // Qt takes its value from the slider position once this signal returns, so the handler's
    // choice is what becomes the value.
    bar_->setSliderPosition(std::clamp(pos, min_, max_));
  }
}

void TScrollBar::UserValue(int value) {
  if (value == position_) return;
  position_ = value;
  FireEvent(OnChange, this);
}
