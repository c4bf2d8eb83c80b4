/*
 * Holds the event rules as data, one row for each TEventRule value, and looks rows up by rule.
 * Controls reach it through FiresFromCode to decide whether a property set by code fires its
 * event. The table is built on first use and lives until exit, so the references returned stay
 * valid.
 */
#include "platform/vcl/EventRules.h"

const std::vector<TEventRuleRow>& EventRuleTable() {
  // The two flags are firesFromCode and firesFromUser. ActivePage has two rows because its sheet
  // events fire from code while OnChanging and OnChange do not.
  static const std::vector<TEventRuleRow> table = {
      {TEventRule::CheckBoxChecked, "TCheckBox", "Checked", "OnClick", true, true},
      {TEventRule::RadioButtonChecked, "TRadioButton", "Checked", "OnClick", true, true},
      {TEventRule::EditText, "TEdit", "Text", "OnChange", true, true},
      {TEventRule::MemoText, "TMemo", "Text, Lines", "OnChange", true, true},
      {TEventRule::ComboBoxItemIndex, "TComboBox", "ItemIndex", "OnClick, OnSelect or OnChange", false, true},
      {TEventRule::ComboBoxText, "TComboBox", "Text", "OnChange", false, true},
      {TEventRule::ComboBoxItems, "TComboBox", "Items", "OnChange", false, false},
      {TEventRule::ListBoxItemIndex, "TListBox", "ItemIndex, Selected", "OnClick", false, true},
      {TEventRule::ListBoxItems, "TListBox", "Items", "OnClick", false, false},
      {TEventRule::CheckListBoxChecked, "TCheckListBox", "Checked[]", "OnClickCheck", false, true},
      {TEventRule::UpDownPosition, "TUpDown", "Position", "OnChanging, OnClick", false, true},
      {TEventRule::ScrollBarPosition, "TScrollBar", "Position", "OnChange", true, true},
      {TEventRule::SpeedButtonDown, "TSpeedButton", "Down", "OnClick", false, true},
      {TEventRule::RadioGroupItemIndex, "TRadioGroup", "ItemIndex", "OnClick", true, true},
      {TEventRule::ActivePageSheets, "TPageControl", "ActivePage", "TTabSheet.OnHide, OnShow", true, true},
      {TEventRule::ActivePageChange, "TPageControl", "ActivePage", "OnChanging, OnChange", false, true},
      {TEventRule::MenuItemChecked, "TMenuItem", "Checked", "OnClick", false, true},
  };
  return table;
}

const TEventRuleRow& EventRuleOf(TEventRule rule) {
  for (const TEventRuleRow& r : EventRuleTable())
    if (r.rule == rule) return r;
  // A rule without a row would get the first one, which fires from code, so a new TEventRule value
  // needs its own row.
  return EventRuleTable().front();
}
