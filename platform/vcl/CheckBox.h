#pragma once
// TCheckBox: setting Checked from code fires OnClick when the value changes,
// as a click by the user does.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QCheckBox;

class VCL_API TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* Owner);
  ~TCheckBox() override;

  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool c) { SetState(c ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState s);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool a);
  // taRightJustify (the default) puts the text right of the box.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool ClicksOnMouseUp() const override { return false; }

 protected:
  void ApplyText(const std::string& text) override;

 private:
  void UserToggled();
  QCheckBox* box_;
  TCheckBoxState state_ = cbUnchecked;
  TAlignment alignment_ = taRightJustify;
  bool allowGrayed_ = false;
};
