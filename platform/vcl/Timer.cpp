/*
 * Drives OnTimer from a QTimer: a timeout runs Tick inside RunFromEventLoop, and Apply turns
 * Enabled and Interval into a start or stop of that timer.
 */
#include "platform/vcl/Timer.h"

#include <QTimer>

#include "platform/vcl/EventDispatch.h"

class TimerLink {
 public:
  QTimer* timer = new QTimer;
  ~TimerLink() {
    timer->stop();
    // The timeout lambda holds the TTimer, so it is cut off before a deferred delete can leave the
    // QTimer alive longer than its owner.
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    // A timer freed in its own OnTimer is inside its signal: delete it later.
    if (TEventDispatchScope::Depth() > 0) timer->deleteLater();
    else delete timer;
  }
};

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), link_(std::make_unique<TimerLink>()) {
  QObject::connect(link_->timer, &QTimer::timeout, [this] { RunFromEventLoop([this] { Tick(); }); });
  Apply();
}

TTimer::~TTimer() { BeginDestruction(); }

void TTimer::Apply() {
  if (enabled_ && interval_ > 0) link_->timer->start(static_cast<int>(interval_));
  else link_->timer->stop();
}

void TTimer::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Apply();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Apply();
}

void TTimer::Tick() {
  if (Destroying()) return;
  FireEvent(OnTimer, this);
}
