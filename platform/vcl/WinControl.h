#pragma once
// TWinControl: a control that holds other controls. Children are placed in its
// client area at the pixels given; aligned children (alTop ... alClient) are laid
// out by it, in the order of the original platform.
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/vcl/Export.h"

class VCL_API TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* Owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;
  // The visible, enabled child under a client point (nullptr when none).
  TControl* ControlAtPos(TPoint p) const;

  // Lays out the aligned children again.
  void Realign();
  void DisableAlign() { ++alignLock_; }
  void EnableAlign();
  // Nothing of the control is redrawn between LockDrawing and the matching
  // UnlockDrawing, which repaints it once (many moves in one pass).
  void LockDrawing();
  void UnlockDrawing();

  bool IsWindowed() const override { return true; }
  bool CanFocus() const override;

  // Qt side, for platform/ only: the widget children are placed in.
  virtual QWidget* ClientWidget() const;
  QWidget* MouseOriginWidget() const override { return ClientWidget(); }
  void WidgetResized() override;

 protected:
  // A child was added, removed or moved; the default realigns when needed.
  virtual void ChildrenChanged();
  // Where the aligned children go (client coordinates).
  virtual TRect AlignRect() const { return ClientRect(); }
  void BoundsChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void Restack(TControl* control, bool toFront);

  std::vector<TControl*> controls_;  // in creation order
  int alignLock_ = 0;
  int drawLock_ = 0;
  bool aligning_ = false;
};
