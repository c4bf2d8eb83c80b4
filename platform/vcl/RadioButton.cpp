#include "platform/vcl/RadioButton.h"

#include <QRadioButton>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"


namespace {
// A click never unchecks a radio button; the layer does the exclusion itself.
class RadioWidget : public QRadioButton {
 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

QRadioButton* NewRadioWidget() {
  auto* w = new RadioWidget;
  w->setAutoExclusive(false);
  return w;
}
}  // namespace

TRadioButton::TRadioButton(TComponent* Owner)
    : TButtonControl(Owner, NewRadioWidget(), 113, 17), button_(static_cast<QRadioButton*>(ButtonWidget())) {}

TRadioButton::~TRadioButton() { BeginDestruction(); }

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
