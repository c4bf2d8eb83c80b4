#include "platform/vcl/CheckBox.h"

#include <QCheckBox>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {
Qt::CheckState ToQt(TCheckBoxState s) {
  return s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

TCheckBox::TCheckBox(TComponent* Owner) : TWinControl(Owner), box_(new QCheckBox) {
  AttachWidget(box_);
  SetBounds(0, 0, 97, 17);
  Bridge()->OnUser(box_, &QCheckBox::clicked, [this](bool) { UserToggled(); });
}

TCheckBox::~TCheckBox() { BeginDestruction(); }

void TCheckBox::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  CodeChange change(this);
  box_->setText(Q(text));
}

void TCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  {
    CodeChange change(this);
    box_->setCheckState(ToQt(s));
  }
  if (FiresFromCode(TEventRule::CheckBoxChecked)) Click();
}

void TCheckBox::UserToggled() {
  // Unchecked -> checked -> grayed (when allowed) -> unchecked, as on the original.
  state_ = state_ == cbUnchecked ? cbChecked
           : state_ == cbChecked ? (allowGrayed_ ? cbGrayed : cbUnchecked)
                                 : cbUnchecked;
  {
    CodeChange change(this);
    box_->setCheckState(ToQt(state_));
  }
  Click();
}

void TCheckBox::SetAllowGrayed(bool a) {
  allowGrayed_ = a;
  box_->setTristate(a);
}

void TCheckBox::SetAlignment(TAlignment a) {
  alignment_ = a;
  box_->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
