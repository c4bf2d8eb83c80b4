#pragma once
// TRadioButton: the radio buttons of one parent exclude each other. Checking one
// from code fires its OnClick (unchecking fires nothing); a click on a checked
// one does nothing.
#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/Export.h"

class QRadioButton;

class VCL_API TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* Owner);
  ~TRadioButton() override;

  bool Checked() const { return checked_; }
  void SetChecked(bool c);

 protected:
  void UserClicked() override;

 private:
  void TurnSiblingsOff();
  void ApplyChecked();
  QRadioButton* button_;
  bool checked_ = false;
};
