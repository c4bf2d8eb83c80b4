#pragma once
// Marks the building of a form's component tree (its "form resource"): no event
// of the form's components fires while the guard lives.
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Export.h"

class VCL_API TFormResourceGuard {
 public:
  explicit TFormResourceGuard(TCustomForm* form) : form_(form) { form_->BeginResource(); }
  ~TFormResourceGuard() { form_->EndResource(); }
  TFormResourceGuard(const TFormResourceGuard&) = delete;
  TFormResourceGuard& operator=(const TFormResourceGuard&) = delete;

 private:
  TCustomForm* form_;
};
