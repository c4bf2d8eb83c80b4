/*
 * Mirrors each menu item into a QAction and keeps the tree of items in step with the Qt widgets
 * that show it. A parent's items_, the child's parent_ and the container's action list must change
 * together, which Insert and Detach see to. The container is the menu's own widget for a root and
 * otherwise a QMenu made on first use. A trigger from Qt passes through UserTriggered, which
 * restores the check mark, to Click, which fires OnClick.
 */
#include "platform/vcl/MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/internal/KeyMap.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

class MenuItemLink {
 public:
  QAction* action = nullptr;
  QPointer<QMenu> submenu;
  // Only pointed to, never freed here: the menu that set this widget disposes of it. QPointer
  // turns null if the widget goes first.
  QPointer<QWidget> root;

  ~MenuItemLink() {
    // The action may be the one whose signal is being handled.
    auto drop = [](QObject* o) {
      if (!o) return;
      QObject::disconnect(o, nullptr, nullptr, nullptr);
      if (TEventDispatchScope::Depth() > 0) o->deleteLater();
      else delete o;
    };
    // The action lets go of its sub-menu before that menu is dropped.
    if (action) action->setMenu(static_cast<QMenu*>(nullptr));
    drop(submenu.data());
    drop(action);
  }
};

namespace {

QKeySequence ToKeySequence(TShortCut s) {
  if (s == scNone) return QKeySequence();
  WORD key;
  TShiftState shift;
  ShortCutToKey(s, key, shift);
  return QKeySequence(QKeyCombination(ModifiersOf(shift), Qt::Key(QtKeyOf(key))));
}

}  // namespace

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), link_(std::make_unique<MenuItemLink>()) {
  link_->action = new QAction;
  link_->action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(link_->action, &QAction::triggered,
                   [this] { RunFromEventLoop([this] { UserTriggered(); }); });
}

// Each deleted sub-item removes itself from items_ through its own parent_, which is what ends the
// loop. That removal still uses this item's link_, so the link is released last.
TMenuItem::~TMenuItem() {
  BeginDestruction();
  while (!items_.empty()) delete items_.back();
  if (parent_) parent_->Remove(this);
  QObject::disconnect(link_->action, nullptr, nullptr, nullptr);
  link_.reset();
}

QAction* TMenuItem::Action() const { return link_->action; }

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  QAction* a = link_->action;
  a->setSeparator(caption == "-");
  // Some styles draw a separator's text beside its line.
  a->setText(caption == "-" ? QString() : Q(caption));
}

void TMenuItem::ApplyCheck() {
  QAction* a = link_->action;
  // An action shows a check mark only while it is checkable. A plain item is therefore checkable
  // just as long as it is checked, while radio and AutoCheck items stay so.
  a->setCheckable(checked_ || radioItem_ || autoCheck_);
  a->setChecked(checked_);
}

// A group is the radio items of one parent with the same GroupIndex. If A and B are in group 1 and
// B is checked, checking A clears B, while a checked item of group 2 stays.
void TMenuItem::UncheckGroup() {
  if (!radioItem_ || !parent_) return;
  for (TMenuItem* sibling : parent_->items_) {
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_ &&
        sibling->checked_) {
      sibling->checked_ = false;
      sibling->ApplyCheck();
    }
  }
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (checked) UncheckGroup();
  ApplyCheck();
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  link_->action->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  ApplyVisible();
}

void TMenuItem::ApplyVisible() { link_->action->setVisible(visible_); }

void TMenuItem::SetRadioItem(bool radio) {
  radioItem_ = radio;
  if (checked_) UncheckGroup();
  ApplyCheck();
}

void TMenuItem::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (checked_) UncheckGroup();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  link_->action->setShortcut(ToKeySequence(shortCut));
}

void TMenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  link_->action->setStatusTip(Q(hint));
  link_->action->setToolTip(ShortHint(hint));
}

void TMenuItem::SetDefault(bool d) {
  default_ = d;
  QFont f = link_->action->font();
  f.setBold(d);
  link_->action->setFont(f);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// The sub-menu is made only when needed, because an action with a menu opens it instead of acting
// as a plain command.
QWidget* TMenuItem::ChildContainer() {
  if (link_->root) return link_->root;
  if (!link_->submenu) {
    link_->submenu = new QMenu;
    link_->action->setMenu(link_->submenu.data());
    // Opening a sub-menu is the parent item's click, as on the original platform.
    QObject::connect(link_->submenu.data(), &QMenu::aboutToShow, [this] {
      RunFromEventLoop([this] { FireEvent(OnClick, this); });
    });
  }
  return link_->submenu;
}

void TMenuItem::SetRootContainer(QWidget* container) { link_->root = container; }

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// Ignores null and the item itself. The item leaves its former parent before the index is clamped,
// as a move within one menu shrinks Count(): moving the first of 3 items to index 3 clamps to 2,
// the new end.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  QWidget* container = ChildContainer();
  // Must be looked up before items_ changes. Null, for an insertion at the end, makes insertAction
  // append.
  QAction* before = index < Count() ? items_[static_cast<size_t>(index)]->Action() : nullptr;
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  container->insertAction(before, item->Action());
  // A checked radio item that joins a group wins over the one checked there.
  if (item->checked_) item->UncheckGroup();
}

void TMenuItem::Detach() {
  if (!parent_) return;
  // Reads the container directly, since ChildContainer() would create a sub-menu just to remove
  // from it. It may be null when Qt has already destroyed the widget.
  QWidget* c = parent_->link_->root ? parent_->link_->root.data() : parent_->link_->submenu.data();
  if (c) c->removeAction(Action());
  auto& v = parent_->items_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  parent_ = nullptr;
}

void TMenuItem::Delete(int index) {
  if (TMenuItem* item = Items(index)) item->Detach();
}

void TMenuItem::Remove(TMenuItem* item) {
  if (item && item->parent_ == this) item->Detach();
}

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

// Looks at direct sub-items only and returns the first match, ignoring case.
TMenuItem* TMenuItem::Find(const std::string& caption) const {
  const QString wanted = WithoutAccelerators(caption);
  for (TMenuItem* i : items_)
    if (WithoutAccelerators(i->caption_).compare(wanted, Qt::CaseInsensitive) == 0) return i;
  return nullptr;
}

void TMenuItem::Click() {
  if (autoCheck_) SetChecked(!checked_);
  FireEvent(OnClick, this);
}

// Without ApplyCheck, a checked item that lacks AutoCheck would lose its mark on a click. With
// AutoCheck and checked_ false, Qt shows true, ApplyCheck puts back false, and Click then toggles
// to true.
void TMenuItem::UserTriggered() {
  if (Destroying()) return;
  // Qt toggled a checkable action by itself; the item's state is what the code set.
  ApplyCheck();
  if (!enabled_) return;
  Click();
}
