/*
 * Keeps the colour, black until set, that Execute offers as the starting choice and replaces after
 * an OK.
 */
#pragma once
// TColorDialog: choosing a colour.
#include "platform/vcl/CommonDialog.h"
#include "platform/vcl/Export.h"

class VCL_API TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* Owner) : TCommonDialog(Owner) {}
  bool Execute() override;
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }

 private:
  TColor color_ = clBlack;
};
