#pragma once
// TPrintDialog: asks where and how many copies to print.
#include "platform/vcl/CommonDialog.h"
#include "platform/vcl/Export.h"

class VCL_API TPrintDialog : public TCommonDialog {
 public:
  explicit TPrintDialog(TComponent* Owner) : TCommonDialog(Owner) {}
  bool Execute() override;
  int Copies() const { return copies_; }
  void SetCopies(int c) { copies_ = c; }

 private:
  int copies_ = 1;
};
