#pragma once
// The one table of which property changes fire which events, from code and by
// the user, after the original platform. The controls consult it; a test counts
// the events of every row.
#include <vector>

#include "platform/vcl/Export.h"

enum class TEventRule {
  CheckBoxChecked,       // TCheckBox.Checked -> OnClick
  RadioButtonChecked,    // TRadioButton.Checked (becoming true) -> OnClick
  EditText,              // TEdit.Text -> OnChange
  MemoText,              // TMemo.Text / Lines -> OnChange
  ComboBoxItemIndex,     // TComboBox.ItemIndex -> OnClick, OnSelect (or OnChange)
  ComboBoxText,          // TComboBox.Text -> OnChange
  ComboBoxItems,         // TComboBox.Items -> OnChange
  ListBoxItemIndex,      // TListBox.ItemIndex / Selected -> OnClick
  ListBoxItems,          // TListBox.Items -> OnClick
  CheckListBoxChecked,   // TCheckListBox.Checked[i] -> OnClickCheck
  UpDownPosition,        // TUpDown.Position -> OnClick / OnChanging
  ScrollBarPosition,     // TScrollBar.Position -> OnChange (the user also gets OnScroll)
  SpeedButtonDown,       // TSpeedButton.Down -> OnClick
  RadioGroupItemIndex,   // TRadioGroup.ItemIndex -> OnClick
  ActivePageSheets,      // TPageControl.ActivePage -> TTabSheet.OnHide / OnShow
  ActivePageChange,      // TPageControl.ActivePage -> TPageControl.OnChanging / OnChange
  MenuItemChecked,       // TMenuItem.Checked -> OnClick
};

struct VCL_API TEventRuleRow {
  TEventRule rule;
  const char* control;
  const char* property;
  const char* events;
  bool firesFromCode;  // when the value changes
  bool firesFromUser;  // the user's action always fires
};

VCL_API const std::vector<TEventRuleRow>& EventRuleTable();
VCL_API const TEventRuleRow& EventRuleOf(TEventRule rule);
inline bool FiresFromCode(TEventRule rule) { return EventRuleOf(rule).firesFromCode; }
