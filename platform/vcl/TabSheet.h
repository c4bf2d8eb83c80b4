#pragma once
// TTabSheet: one page of a TPageControl. TabVisible hides the page's tab (the
// page stays in Pages and can still be the active one).
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class TPageControl;

class VCL_API TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* Owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pc);
  void SetParent(TWinControl* parent) override;
  int PageIndex() const;
  void SetPageIndex(int index);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  // The place of its tab among the visible tabs; -1 when hidden.
  int TabIndex() const;
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int i) { imageIndex_ = i; }
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool h) { highlighted_ = h; }
  // The page control places its pages.
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

  // For TPageControl.
  void PlaceInPageControl(int left, int top, int width, int height);
  void DoShow();
  void DoHide();

 protected:
  void ApplyText(const std::string& text) override;
  bool WidgetShouldShow() const override;

 private:
  TPageControl* pageControl_ = nullptr;
  int imageIndex_ = -1;
  bool tabVisible_ = true;
  bool highlighted_ = false;
  bool placing_ = false;
};
