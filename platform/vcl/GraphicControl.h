#pragma once
// TGraphicControl: a control that holds no other controls (labels, speed buttons,
// pictures). It always stacks below the windowed controls of its parent.
#include "platform/vcl/Control.h"

class TCanvas;

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* Owner);
  ~TGraphicControl() override;
};
