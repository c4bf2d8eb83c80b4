#pragma once
// TCheckBox: setting Checked from code fires OnClick when the value changes,
// as a click by the user does; a change the user makes in any way fires it once.
#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/Export.h"

class QCheckBox;

class VCL_API TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* Owner);
  ~TCheckBox() override;

  // What the box shows, however it was changed.
  bool Checked() const { return State() == cbChecked; }
  void SetChecked(bool c) { SetState(c ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const;
  void SetState(TCheckBoxState s);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool a);

 private:
  QCheckBox* box_;
  bool allowGrayed_ = false;
};
