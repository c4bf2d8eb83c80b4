#pragma once
// TCheckListBox: a list box whose rows carry a check box. Checked set from code
// fires nothing; the user's tick fires OnClickCheck.
#include "platform/vcl/Export.h"
#include "platform/vcl/ListBox.h"

class VCL_API TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TComponent* Owner);
  ~TCheckListBox() override;

  // Rows outside the list read as unchecked and ignore changes.
  bool Checked(int index) const { return State(index) == cbChecked; }
  void SetChecked(int index, bool checked) { SetState(index, checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State(int index) const;
  void SetState(int index, TCheckBoxState state);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);
  bool AllowGrayed() const;
  void SetAllowGrayed(bool a);

  TNotifyEvent OnClickCheck;
};
