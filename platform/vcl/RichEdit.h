#pragma once
// TRichEdit: a memo whose selection carries font attributes (the text tools choose
// the font through them).
#include "platform/vcl/Export.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Memo.h"

using TTextAttributes = TFont;

class VCL_API TRichEdit : public TMemo {
 public:
  explicit TRichEdit(TComponent* Owner) : TMemo(Owner) {}
  TTextAttributes* SelAttributes() { return &selAttributes_; }

 private:
  TTextAttributes selAttributes_;
};
