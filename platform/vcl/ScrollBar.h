#pragma once
// TScrollBar: a stand-alone scroll bar. Position set from code fires OnChange
// when it changes; the user's scrolling fires OnScroll, then OnChange.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QScrollBar;

class VCL_API TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* Owner);
  ~TScrollBar() override;

  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind k);
  int Min() const { return min_; }
  void SetMin(int m) { SetParams(position_, m, max_); }
  int Max() const { return max_; }
  void SetMax(int m) { SetParams(position_, min_, m); }
  int Position() const { return position_; }
  void SetPosition(int p) { SetParams(p, min_, max_); }
  // A position outside [min, max] is brought inside it.
  void SetParams(int position, int min, int max);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int s);
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int l);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int p);
  bool ClicksOnMouseUp() const override { return false; }

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 private:
  void Apply();
  void UserAction(int action);
  void UserValue(int value);
  QScrollBar* bar_;
  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0, max_ = 100, position_ = 0;
  int smallChange_ = 1, largeChange_ = 1, pageSize_ = 0;
};
