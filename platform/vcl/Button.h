#pragma once
// TButton: a push button; a click sets the form's ModalResult first when the
// button has one, then runs OnClick.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QPushButton;

class VCL_API TButton : public TWinControl {
 public:
  explicit TButton(TComponent* Owner);
  ~TButton() override;

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult r) { modalResult_ = r; }
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c) { cancel_ = c; }
  void Click() override;
  bool ClicksOnMouseUp() const override { return false; }
  bool DoKeyDown(WORD& key, TShiftState shift) override;

 protected:
  void ApplyText(const std::string& text) override;

 private:
  QPushButton* button_;
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};
