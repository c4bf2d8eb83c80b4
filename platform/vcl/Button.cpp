/*
 * Ties a Qt push button to the control: the widget's clicked signal and the Return key both lead
 * to Click, while the caption and the default state are pushed down to the widget.
 */
#include "platform/vcl/Button.h"

#include <QPushButton>

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TButton::TButton(TComponent* Owner) : TWinControl(Owner), button_(new QPushButton) {
  button_->setAutoDefault(false);
  AttachWidget(button_);
  SetBounds(0, 0, 75, 25);
  Bridge()->OnUser(button_, &QPushButton::clicked, [this](bool) { Click(); });
}

TButton::~TButton() { BeginDestruction(); }

void TButton::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  CodeChange change(this);
  button_->setText(Q(text));
}

void TButton::SetDefault(bool d) {
  default_ = d;
  button_->setDefault(d);
}

void TButton::Click() {
  if (modalResult_ != mrNone)
    if (TCustomForm* f = ParentForm()) f->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::DoKeyDown(WORD& key, TShiftState shift) {
  // A false result from the inherited handler ends the matter here, so Return then presses
  // nothing.
  if (!TWinControl::DoKeyDown(key, shift)) return false;
  // Enter on a focused push button presses it, as on the original platform.
  if (key == VK_RETURN && shift == 0) {
    Click();
    return false;
  }
  return true;
}
