#include "platform/vcl/CheckBox.h"

#include <QCheckBox>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"


namespace {
Qt::CheckState ToQt(TCheckBoxState s) {
  return s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

TCheckBox::TCheckBox(TComponent* Owner)
    : TButtonControl(Owner, new QCheckBox, 97, 17), box_(static_cast<QCheckBox*>(ButtonWidget())) {}

TCheckBox::~TCheckBox() { BeginDestruction(); }

void TCheckBox::ShowState() {
  CodeChange change(this);
  box_->setCheckState(ToQt(state_));
}

void TCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  ShowState();
  if (FiresFromCode(TEventRule::CheckBoxChecked)) Click();
}

void TCheckBox::UserClicked() {
  // Unchecked -> checked -> grayed (when allowed) -> unchecked, as on the original.
  state_ = state_ == cbUnchecked ? cbChecked
           : state_ == cbChecked ? (allowGrayed_ ? cbGrayed : cbUnchecked)
                                 : cbUnchecked;
  ShowState();
  Click();
}

void TCheckBox::SetAllowGrayed(bool a) {
  allowGrayed_ = a;
  box_->setTristate(a);
}
