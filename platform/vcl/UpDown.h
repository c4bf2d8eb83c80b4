#pragma once
// TUpDown: a pair of arrow buttons that step Position between Min and Max.
// Position set from code fires nothing; the user's click fires OnChanging, then
// OnClick. With an Associate the field beside it shows the position and is read
// back as the position.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class UpDownWidget;

class VCL_API TUpDown : public TWinControl {
 public:
  explicit TUpDown(TComponent* Owner);
  ~TUpDown() override;

  int Min() const { return min_; }
  void SetMin(int m);
  int Max() const { return max_; }
  void SetMax(int m);
  int Position() const;
  void SetPosition(int p);
  int Increment() const { return increment_; }
  void SetIncrement(int i) { increment_ = i; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }
  TUDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TUDOrientation o);
  TUDAlignButton AlignButton() const { return alignButton_; }
  void SetAlignButton(TUDAlignButton a);
  bool Thousands() const { return thousands_; }
  void SetThousands(bool t);
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* control);
  bool ClicksOnMouseUp() const override { return false; }

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;

  // The user pressed an arrow (also from the keyboard of the associate).
  void UserStep(TUDBtnType button);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ShowInAssociate();
  void PlaceBesideAssociate();
  UpDownWidget* widget_;
  TWinControl* associate_ = nullptr;
  int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
  TUDOrientation orientation_ = udVertical;
  TUDAlignButton alignButton_ = udRight;
  bool wrap_ = false;
  bool thousands_ = true;
};
