#pragma once
// TCommonDialog: the base of the standard dialogs; Execute shows the dialog
// through the dialog service and answers true when the user accepted it.
#include <string>

#include "platform/vcl/Component.h"
#include "platform/vcl/Export.h"

class VCL_API TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* Owner) : TComponent(Owner) {}
  virtual bool Execute() = 0;
  std::string Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 private:
  std::string title_;
};
