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

  // What the button shows, however it was changed.
  bool Checked() const;
  void SetChecked(bool c);

 private:
  void UserToggled(bool on);
  void TurnSiblingsOff();
  void ApplyChecked(bool c);
  QRadioButton* button_;
};
