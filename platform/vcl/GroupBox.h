#pragma once
// TGroupBox: a titled frame; its controls are placed from its top-left corner.
#include "platform/vcl/CustomControl.h"

class QGroupBox;

class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* Owner);
  ~TGroupBox() override;

 protected:
  void ApplyText(const std::string& text) override;

 private:
  QGroupBox* box_;
};
