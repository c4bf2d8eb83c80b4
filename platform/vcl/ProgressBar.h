/*
 * Declares a progress bar whose range, position and step live in this class, with the Qt bar just
 * showing them.
 */
#pragma once
// TProgressBar: StepIt past Max starts over from Min, as on the original platform.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QProgressBar;

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class VCL_API TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* Owner);
  ~TProgressBar() override;

  int Min() const { return min_; }
  void SetMin(int m);
  int Max() const { return max_; }
  void SetMax(int m);
  int Position() const { return position_; }
  // Clamps to the range, whereas StepBy wraps round it.
  void SetPosition(int p);
  int Step() const { return step_; }
  void SetStep(int s) { step_ = s; }
  void StepIt() { StepBy(step_); }
  // A negative delta steps back and wraps from Min to Max.
  void StepBy(int delta);
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation o);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool s) { smooth_ = s; }

 private:
  // Call after changing min_, max_ or position_, since the Qt bar does not see these fields.
  void Apply();
  QProgressBar* bar_;
  int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
  TProgressBarOrientation orientation_ = pbHorizontal;
  bool smooth_ = false;
};
