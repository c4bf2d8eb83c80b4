#pragma once
// TComboBox: a drop-down list, editable (csDropDown) or not (csDropDownList).
// ItemIndex, Text and Items set from code fire nothing; the user's choice fires
// OnClick, then OnSelect (or OnChange when OnSelect is not set); typing fires OnChange.
#include <memory>

#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QComboBox;
class TStrings;
class ComboBoxStrings;

class VCL_API TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* Owner);
  ~TComboBox() override;

  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  // Items keep alphabetical order (without regard to case).
  bool Sorted() const { return sorted_; }
  void SetSorted(bool s);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  bool DroppedDown() const;
  void SetDroppedDown(bool d);
  void Clear();
  void SelectAll();
  bool ClicksOnMouseUp() const override { return false; }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  // For platform/ only: makes the edit part of an editable box now (it is made
  // when first needed); nothing for a drop-down list.
  void PrepareEditPart();

  // For the popup hooks of the widget.
  void DropDownOpened();
  void DropDownClosed();

 protected:
  std::string GetText() const override;
  void ApplyText(const std::string& text) override;
  std::string AccessibleText() const override;

 private:
  friend class ComboBoxStrings;
  void UserSelected(int index);
  void UserTyped();
  QComboBox* combo_;
  std::unique_ptr<ComboBoxStrings> items_;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool sorted_ = false;
  // A text set from code before the edit part was made (see PrepareEditPart).
  bool pending_ = false;
  std::string pendingText_;
};
