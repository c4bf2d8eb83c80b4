/*
 * Gives every row of a list box a check state and an enabled flag, both kept in the shared list
 * model rather than here. Reads and writes go to that model by row index after a range check. The
 * constructor makes the model checkable and hooks the user's ticks to OnClickCheck.
 */
#include "platform/vcl/CheckListBox.h"

#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/ListModel.h"

TCheckListBox::TCheckListBox(TComponent* Owner) : TListBox(Owner) {
  Model()->checkable = true;
  SetItemHeight(16);
  Model()->onUserCheck = [this](int) {
    if (Bridge() && Bridge()->UserChange()) RunFromEventLoop([this] { FireEvent(OnClickCheck, this); });
  };
}

TCheckListBox::~TCheckListBox() {
  BeginDestruction();
  // The callback holds this object's pointer, so it is taken out before the members go away.
  Model()->onUserCheck = nullptr;
}

TCheckBoxState TCheckListBox::State(int index) const {
  if (index < 0 || index >= Model()->Count()) return cbUnchecked;
  switch (Model()->At(index).check) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}

void TCheckListBox::SetState(int index, TCheckBoxState state) {
  if (index < 0 || index >= Model()->Count()) return;
  // Marks the write as coming from code, so that the hook set in the constructor does not take it
  // for a user's tick.
  CodeChange change(this);
  Model()->SetCheck(index, state == cbChecked ? Qt::Checked
                           : state == cbGrayed ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
}

bool TCheckListBox::ItemEnabled(int index) const {
  return index >= 0 && index < Model()->Count() && Model()->At(index).enabled;
}

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  if (index >= 0 && index < Model()->Count()) Model()->SetEnabled(index, enabled);
}

bool TCheckListBox::AllowGrayed() const { return Model()->allowGrayed; }
void TCheckListBox::SetAllowGrayed(bool a) { Model()->allowGrayed = a; }
