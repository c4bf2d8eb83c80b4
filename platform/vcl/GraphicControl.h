#pragma once
// TGraphicControl: a control that holds no other controls (labels, speed buttons,
// pictures). It always stacks below the windowed controls of its parent.
#include "platform/vcl/Control.h"
#include "platform/vcl/Export.h"

class TCanvas;

class VCL_API TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* Owner);
  ~TGraphicControl() override;
};
