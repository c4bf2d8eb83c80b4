#pragma once
// TGroupBox: a titled frame; its controls are placed from its top-left corner.
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Export.h"

class QGroupBox;

class VCL_API TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* Owner);
  ~TGroupBox() override;

 protected:
  void ApplyText(const std::string& text) override;

 private:
  QGroupBox* box_;
};
