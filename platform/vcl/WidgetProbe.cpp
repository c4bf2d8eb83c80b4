#include "platform/vcl/WidgetProbe.h"

#include <QApplication>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include "platform/vcl/Control.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PopupMenu.h"

namespace WidgetProbe {

std::string AccessibleName(const TControl* c) { return c->Widget()->accessibleName().toStdString(); }

std::string AccessibleDescription(const TControl* c) {
  return c->Widget()->accessibleDescription().toStdString();
}

std::string ToolTip(const TControl* c) { return c->Widget()->toolTip().toStdString(); }

TRect Geometry(const TControl* c) {
  const QRect g = c->Widget()->geometry();
  return TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool OnScreen(const TControl* c) { return c->Widget()->isVisible(); }

std::string WindowTitle(const TCustomForm* f) { return f->Widget()->windowTitle().toStdString(); }

namespace {
QMenuBar* ShownBar(const TCustomForm* f) {
  for (QMenuBar* b : f->Widget()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
    if (!b->isHidden()) return b;
  return nullptr;
}
}  // namespace

bool MenuBarShown(const TCustomForm* f) { return ShownBar(f) != nullptr; }

std::vector<std::string> MenuBarTexts(const TCustomForm* f) {
  std::vector<std::string> out;
  if (QMenuBar* b = ShownBar(f))
    for (QAction* a : b->actions())
      if (a->isVisible()) out.push_back(a->text().toStdString());
  return out;
}

std::vector<std::string> TabTexts(const TPageControl* pages) {
  std::vector<std::string> out;
  if (auto* strip = pages->Widget()->findChild<QTabBar*>())
    for (int i = 0; i < strip->count(); ++i) out.push_back(strip->tabText(i).toStdString());
  return out;
}

bool PopupShown(const TPopupMenu* m) { return m->Menu() && m->Menu()->isVisible(); }

std::string MenuItemText(const TMenuItem* item) { return item->Action()->text().toStdString(); }

TPoint CursorSize(const TControl* c) {
  const QPixmap p = c->Widget()->cursor().pixmap();
  return TPoint{p.width(), p.height()};
}

bool CursorIsDefault(const TControl* c) { return !c->Widget()->testAttribute(Qt::WA_SetCursor); }

bool WindowModal(const TCustomForm* f) { return f->Widget()->isModal(); }

bool AnyWindowModal() {
  return QApplication::activeModalWidget() != nullptr || QGuiApplication::modalWindow() != nullptr;
}

bool HasCloseButton(const TCustomForm* f) {
  const Qt::WindowFlags flags = f->Widget()->window()->windowFlags();
  if (!(flags & Qt::CustomizeWindowHint)) return true;  // the desktop's usual buttons
  return (flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) != 0;
}

bool BlockedByModal(const TCustomForm* f) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->window() != f->Widget()->window();
}

}  // namespace WidgetProbe
