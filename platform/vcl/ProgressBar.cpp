/*
 * Keeps range and position in its own fields and copies them to a QProgressBar through Apply after
 * a change.
 */
#include "platform/vcl/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(TComponent* Owner) : TWinControl(Owner), bar_(new QProgressBar) {
  bar_->setTextVisible(false);
  AttachWidget(bar_);
  SetBounds(0, 0, 150, 16);
  Apply();
}

TProgressBar::~TProgressBar() { BeginDestruction(); }

void TProgressBar::Apply() {
  bar_->setRange(min_, std::max(min_, max_));
  // clamp needs its lower bound not above the upper, so a maximum below the minimum counts as the
  // minimum.
  bar_->setValue(std::clamp(position_, min_, std::max(min_, max_)));
}

void TProgressBar::SetMin(int m) {
  min_ = m;
  position_ = std::max(position_, m);
  Apply();
}

void TProgressBar::SetMax(int m) {
  max_ = m;
  position_ = std::min(position_, std::max(m, min_));
  Apply();
}

void TProgressBar::SetPosition(int p) {
  position_ = std::clamp(p, min_, std::max(min_, max_));
  Apply();
}

void TProgressBar::StepBy(int delta) {
  int p = position_ + delta;
  // Both ends count as positions, so 0 to 100 spans 101. From 95 a step of 10 gives 105, which
  // wraps to 0 + (105 - 100 - 1) % 101 = 4; from 0 a step of -1 gives 100.
  const int span = std::max(max_ - min_, 0) + 1;
  if (p > max_) p = min_ + (p - max_ - 1) % span;
  else if (p < min_) p = max_ - (min_ - p - 1) % span;
  position_ = p;
  Apply();
}

void TProgressBar::SetOrientation(TProgressBarOrientation o) {
  orientation_ = o;
  bar_->setOrientation(o == pbHorizontal ? Qt::Horizontal : Qt::Vertical);
}
