#include "platform/vcl/CheckBox.h"

#include <QCheckBox>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"


namespace {
Qt::CheckState ToQt(TCheckBoxState s) {
  return s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

// The widget holds the state, however it changed (a click, a key, a screen
// reader's action); a click goes unchecked -> checked -> grayed (when allowed)
// -> unchecked, as on the original.
class CheckWidget : public QCheckBox {
 protected:
  void nextCheckState() override {
    const Qt::CheckState s = checkState();
    setCheckState(s == Qt::Unchecked ? Qt::Checked
                  : s == Qt::Checked ? (isTristate() ? Qt::PartiallyChecked : Qt::Unchecked)
                                     : Qt::Unchecked);
  }
};
}  // namespace

TCheckBox::TCheckBox(TComponent* Owner)
    : TButtonControl(Owner, new CheckWidget, 97, 17), box_(static_cast<QCheckBox*>(ButtonWidget())) {
  Bridge()->OnUser(box_, &QCheckBox::stateChanged, [this](int) { Click(); });
}

TCheckBox::~TCheckBox() { BeginDestruction(); }

TCheckBoxState TCheckBox::State() const {
  switch (box_->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}

void TCheckBox::SetState(TCheckBoxState s) {
  if (s == State()) return;
  {
    CodeChange change(this);
    box_->setCheckState(ToQt(s));
  }
  if (FiresFromCode(TEventRule::CheckBoxChecked)) Click();
}

void TCheckBox::SetAllowGrayed(bool a) {
  allowGrayed_ = a;
  CodeChange change(this);
  box_->setTristate(a);
}
