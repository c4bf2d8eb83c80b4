#pragma once
// TTimer: OnTimer every Interval milliseconds while Enabled (a QTimer, so it
// keeps ticking inside modal boxes and nested loops).
#include <memory>

#include "platform/vcl/Component.h"
#include "platform/vcl/Export.h"

class TimerLink;

class VCL_API TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  unsigned Interval() const { return interval_; }
  // 0 stops the timer.
  void SetInterval(unsigned ms);

  TNotifyEvent OnTimer;

 private:
  void Apply();
  void Tick();
  std::unique_ptr<TimerLink> link_;
  unsigned interval_ = 1000;
  bool enabled_ = true;
};
