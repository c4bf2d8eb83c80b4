#pragma once
// TRadioGroup: a group box with one radio button per item. ItemIndex set from
// code fires OnClick when it changes, as on the original platform.
#include <memory>
#include <vector>

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Export.h"

class QGroupBox;
class QRadioButton;
class TStrings;
class TStringList;

class VCL_API TRadioGroup : public TCustomControl {
 public:
  explicit TRadioGroup(TComponent* Owner);
  ~TRadioGroup() override;

  TStrings* Items() const;
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int c);
  bool ClicksOnMouseUp() const override { return false; }
  void WidgetResized() override;

 protected:
  void ApplyText(const std::string& text) override;
  void BoundsChanged() override;

 private:
  void Rebuild();
  void Arrange();
  void ApplyChecks();
  void UserClicked(int index);
  QGroupBox* box_;
  std::unique_ptr<TStringList> items_;
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};
