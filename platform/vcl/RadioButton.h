#pragma once
// TRadioButton: the radio buttons of one parent exclude each other. Checking one
// from code fires its OnClick (unchecking fires nothing); a click on a checked
// one does nothing.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QRadioButton;

class VCL_API TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* Owner);
  ~TRadioButton() override;

  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool ClicksOnMouseUp() const override { return false; }

 protected:
  void ApplyText(const std::string& text) override;

 private:
  void UserClicked();
  void TurnSiblingsOff();
  void ApplyChecked();
  QRadioButton* button_;
  TAlignment alignment_ = taRightJustify;
  bool checked_ = false;
};
