#pragma once
// TScrollBox: an area whose controls scroll; the scrolled extent follows the
// controls (the original's automatic range).
#include <memory>

#include "platform/vcl/ControlScrollBar.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Export.h"

class QScrollArea;

class VCL_API TScrollBox : public TCustomControl {
 public:
  explicit TScrollBox(TComponent* Owner);
  ~TScrollBox() override;

  TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
  TControlScrollBar* VertScrollBar() const { return vert_.get(); }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle b);
  int ClientWidth() const override;
  int ClientHeight() const override;
  // Scrolls so that the control is in view.
  void ScrollInView(TControl* control);

  QWidget* ClientWidget() const override;
  QWidget* MouseOriginWidget() const override;
  void WidgetResized() override;

 protected:
  void ChildrenChanged() override;

 private:
  void UpdateRange();
  QScrollArea* area_;
  QWidget* content_;
  std::unique_ptr<TControlScrollBar> horz_, vert_;
  TBorderStyle borderStyle_ = bsSingle;
};
