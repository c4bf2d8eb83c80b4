#pragma once
// TCheckBox: setting Checked from code fires OnClick when the value changes,
// as a click by the user does.
#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/Export.h"

class QCheckBox;

class VCL_API TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* Owner);
  ~TCheckBox() override;

  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool c) { SetState(c ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState s);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool a);

 protected:
  void UserClicked() override;

 private:
  void ShowState();
  QCheckBox* box_;
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};
