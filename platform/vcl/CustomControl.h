#pragma once
// TCustomControl: a windowed control that paints itself (OnPaint-style controls
// made by platform/ code on their own widget).
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class VCL_API TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* Owner);
  ~TCustomControl() override;
};
