#pragma once
// TButtonControl: what a check box and a radio button share. One Qt button
// widget shows the caption on the side Alignment gives and holds the state;
// each subclass applies its own event rule to the widget's changes.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QAbstractButton;

class VCL_API TButtonControl : public TWinControl {
 public:
  ~TButtonControl() override;

  // taRightJustify (the default) puts the text right of the box.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool ClicksOnMouseUp() const override { return false; }

 protected:
  // Attaches `button` (the control owns it) at the original's default size.
  TButtonControl(TComponent* Owner, QAbstractButton* button, int width, int height);
  void ApplyText(const std::string& text) override;
  QAbstractButton* ButtonWidget() const { return buttonWidget_; }

 private:
  QAbstractButton* buttonWidget_;
  TAlignment alignment_ = taRightJustify;
};
