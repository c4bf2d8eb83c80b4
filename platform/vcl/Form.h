#pragma once
// TForm: the form class the system's windows derive from.
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Export.h"

class VCL_API TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;
};
