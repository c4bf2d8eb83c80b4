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
    : TButtonControl(Owner, NewRadioWidget(), 113, 17), button_(static_cast<QRadioButton*>(ButtonWidget())) {
  // The widget holds the state, however the user changed it (a click, a key, a
  // screen reader's action).
  Bridge()->OnUser(button_, &QRadioButton::toggled, [this](bool on) { UserToggled(on); });
}

TRadioButton::~TRadioButton() { BeginDestruction(); }

bool TRadioButton::Checked() const { return button_->isChecked(); }

void TRadioButton::ApplyChecked(bool c) {
  CodeChange change(this);
  button_->setChecked(c);
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    if (other && other != this && other->Checked()) other->ApplyChecked(false);
  }
}

void TRadioButton::SetChecked(bool c) {
  if (c == Checked()) return;
  ApplyChecked(c);
  if (!c) return;
  TurnSiblingsOff();
  if (FiresFromCode(TEventRule::RadioButtonChecked)) Click();
}

void TRadioButton::UserToggled(bool on) {
  // The user cannot uncheck a radio button (a screen reader's toggle may try).
  if (!on) {
    ApplyChecked(true);
    return;
  }
  TurnSiblingsOff();
  Click();
}
