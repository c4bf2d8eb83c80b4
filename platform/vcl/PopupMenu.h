#pragma once
// TPopupMenu: a menu shown at a screen point, or by a right click on a control
// whose PopupMenu it is.
#include "platform/vcl/Export.h"
#include "platform/vcl/Menu.h"

class QMenu;
class PopupMenuWidget;

class VCL_API TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* Owner);
  ~TPopupMenu() override;

  // Shows the menu at screen coordinates (OnPopup runs first).
  virtual void Popup(int x, int y);
  // The control it was last shown for by a right click.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool a) { autoPopup_ = a; }
  // The right click of the event router.
  void PopupFor(TComponent* component, int x, int y);

  TNotifyEvent OnPopup;

  // Qt side, for platform/ only.
  QMenu* Menu() const;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  PopupMenuWidget* menu_;
  TComponent* popupComponent_ = nullptr;
  bool autoPopup_ = true;
};
