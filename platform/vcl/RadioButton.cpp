#include "platform/vcl/RadioButton.h"

#include <QRadioButton>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {
// A click never unchecks a radio button; the layer does the exclusion itself.
class RadioWidget : public QRadioButton {
 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};
}  // namespace

TRadioButton::TRadioButton(TComponent* Owner) : TWinControl(Owner), button_(new RadioWidget) {
  button_->setAutoExclusive(false);
  AttachWidget(button_);
  SetBounds(0, 0, 113, 17);
  Bridge()->OnUser(button_, &QRadioButton::clicked, [this](bool) { UserClicked(); });
}

TRadioButton::~TRadioButton() { BeginDestruction(); }

void TRadioButton::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  CodeChange change(this);
  button_->setText(Q(text));
}

void TRadioButton::ApplyChecked() {
  CodeChange change(this);
  button_->setChecked(checked_);
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    if (other && other != this && other->checked_) {
      other->checked_ = false;
      other->ApplyChecked();
    }
  }
}

void TRadioButton::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  ApplyChecked();
  if (!c) return;
  TurnSiblingsOff();
  if (FiresFromCode(TEventRule::RadioButtonChecked)) Click();
}

void TRadioButton::UserClicked() {
  if (checked_) {
    ApplyChecked();
    return;
  }
  checked_ = true;
  ApplyChecked();
  TurnSiblingsOff();
  Click();
}

void TRadioButton::SetAlignment(TAlignment a) {
  alignment_ = a;
  button_->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
