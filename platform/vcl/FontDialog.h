#pragma once
// TFontDialog: choosing a font; Font() holds the choice.
#include "platform/vcl/CommonDialog.h"
#include "platform/vcl/Export.h"

class TFont;

class VCL_API TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* Owner);
  ~TFontDialog() override;
  bool Execute() override;
  TFont* Font() const { return font_; }

 private:
  TFont* font_;
};
