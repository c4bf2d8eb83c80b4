/*
 * Shows a QMenu, handed to the item tree as its root container, at a screen point. PopupFor
 * records the component it serves and asks for notice of its removal, so that Notification can
 * clear the pointer.
 */
#include "platform/vcl/PopupMenu.h"

#include <QMenu>
#include <QPointer>

#include "platform/vcl/EventDispatch.h"

class PopupMenuWidget {
 public:
  // QPointer turns null if Qt deletes the menu first.
  QPointer<QMenu> menu;
};

TPopupMenu::TPopupMenu(TComponent* Owner) : TMenu(Owner), menu_(new PopupMenuWidget) {
  menu_->menu = new QMenu;
  Items()->SetRootContainer(menu_->menu);
}

TPopupMenu::~TPopupMenu() {
  BeginDestruction();
  Items()->Clear();
  if (QMenu* m = menu_->menu) {
    m->hide();
    // Inside an event dispatch the menu may still be in use further up the call stack, so its
    // deletion waits for the event loop.
    if (TEventDispatchScope::Depth() > 0) m->deleteLater();
    else delete m;
  }
  delete menu_;
}

QMenu* TPopupMenu::Menu() const { return menu_->menu; }

void TPopupMenu::Popup(int x, int y) {
  FireEvent(OnPopup, this);
  // The OnPopup handler may have begun this object's destruction or removed the menu.
  if (Destroying() || !menu_->menu) return;
  menu_->menu->popup(QPoint(x, y));
}

void TPopupMenu::PopupFor(TComponent* component, int x, int y) {
  if (popupComponent_ && popupComponent_ != component) popupComponent_->RemoveFreeNotification(this);
  popupComponent_ = component;
  if (component) component->FreeNotification(this);
  Popup(x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}
