/*
 * Keeps a control's properties and its Qt widget in step. Most setters store the value in a field
 * and then push it to the widget; position and size live in the widget alone. The widget comes
 * from AttachWidget, called by a subclass or by Widget() on first need, and properties set earlier
 * are applied to it then. Changes that affect siblings, such as bounds, visibility, alignment and
 * stacking, are passed on to the parent. User input arrives through the Do methods, which fire the
 * events unless the control, an owner or a parent suppresses them.
 */
#include "platform/vcl/Control.h"

#include <QApplication>
#include <QWidget>
#include <set>

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/WinControl.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/CursorTable.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {

// Controls with a cursor of their own, so a change of the screen's cursor table reaches them.
std::set<TControl*>& CursorUsers() {
  // Never freed, so a control destroyed while the process is ending can still take itself out of
  // the set.
  static auto* s = new std::set<TControl*>;
  return *s;
}

}  // namespace

void RefreshControlCursors(int number) {
  // SetCursor inserts a control that is already in the set, so the set does not change under the
  // loop; controls with crDefault are not in it.
  for (TControl* c : CursorUsers())
    if (c->Cursor() == number) c->SetCursor(number);
}

TControl* FindControl(QWidget* widget) { return ControlBridge::ControlOf(widget); }

TControl::TControl(TComponent* Owner) : TComponent(Owner) {}

TControl::~TControl() {
  // Comes first so that events are suppressed for the rest of the teardown. The owned components
  // then go while this control still has its parent and its widget.
  BeginDestruction();
  DestroyComponents();
  if (parent_) parent_->RemoveControl(this);
  parent_ = nullptr;
  CursorUsers().erase(this);
  delete font_;
  font_ = nullptr;
  ReleaseWidget();
}

void TControl::ReleaseWidget() {
  if (bridge_) bridge_->Release();
  bridge_.reset();
}

QWidget* TControl::Widget() const {
  // Even a const getter such as Left() can create the widget, as a plain QWidget when the class
  // attached none.
  if (!bridge_) const_cast<TControl*>(this)->AttachWidget(new QWidget);
  return bridge_->Widget();
}

QWidget* TControl::MouseOriginWidget() const { return Widget(); }

void TControl::AttachWidget(QWidget* widget) {
  // Keep what was set before (a plain widget may have been made on first use).
  const bool hadWidget = static_cast<bool>(bridge_);
  // Read before ReleaseWidget, which drops the bridge that leads to the old widget.
  QRect geometry = hadWidget && bridge_->Widget() ? bridge_->Widget()->geometry() : QRect();
  ReleaseWidget();
  // The bridge must be in place before the properties are applied: Widget() would otherwise make a
  // plain widget, and UpdateAccessibleName would return at once.
  bridge_ = std::make_unique<ControlBridge>(this, widget);
  if (hadWidget) widget->setGeometry(geometry);
  if (parent_) {
    widget->setParent(parent_->ClientWidget());
    parent_->Restack(this, true);
  }
  ApplyText(GetText());
  SetHint(hint_);
  // Color and font are pushed only when they were set, so an untouched control keeps the look Qt
  // gives its widget.
  if (colorSet_) SetColor(color_);
  if (fontSet_) ApplyFont();
  if (cursor_ != crDefault) ApplyCursor();
  widget->setEnabled(enabled_);
  ApplyVisibility();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_ || parent == this) return;
  TWinControl* old = parent_;
  if (old) old->RemoveControl(this);
  parent_ = parent;
  QWidget* w = Widget();
  // Qt moves a widget to the origin and hides it when its parent changes, so the geometry is saved
  // here and put back, and ApplyVisibility shows the widget again.
  const QRect g = w->geometry();
  {
    CodeChange change(this);
    w->setParent(parent ? parent->ClientWidget() : nullptr);
    w->setGeometry(g);
  }
  if (parent) parent->InsertControl(this);
  ApplyVisibility();
  // Both parents lay out again, but only for an aligned control: the old one to fill the gap, the
  // new one to make room.
  if (old && align_ != alNone) old->Realign();
  if (parent && align_ != alNone) parent->Realign();
}

int TControl::Left() const { return Widget()->x(); }
int TControl::Top() const { return Widget()->y(); }
int TControl::Width() const { return Widget()->width(); }
int TControl::Height() const { return Widget()->height(); }

// Negative sizes become 0, so a width of -5 gives 0. Unchanged bounds return early, without
// BoundsChanged or a call to the parent.
void TControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  QWidget* w = Widget();
  if (w->geometry() == QRect(left, top, width, height)) return;
  {
    CodeChange change(this);
    w->setGeometry(left, top, width, height);
  }
  BoundsChanged();
  if (parent_) parent_->ChildrenChanged();
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
void TControl::SetClientSize(int w, int h) { SetBounds(Left(), Top(), w, h); }

TPoint TControl::ClientToScreen(TPoint p) const {
  const QPoint g = MouseOriginWidget()->mapToGlobal(QPoint(p.x, p.y));
  return TPoint{g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const QPoint l = MouseOriginWidget()->mapFromGlobal(QPoint(p.x, p.y));
  return TPoint{l.x(), l.y()};
}

// A control without a parent stays hidden, since Qt would show its widget as a window of its own.
bool TControl::WidgetShouldShow() const { return visible_ && parent_ != nullptr; }

void TControl::ApplyVisibility() {
  QWidget* w = Widget();
  const bool show = WidgetShouldShow();
  // isHidden() tells the widget's own state, while isVisible() would also be false when only an
  // ancestor is hidden.
  if (w->isHidden() == !show) return;
  CodeChange change(this);
  w->setVisible(show);
}

void TControl::SetVisible(bool v) {
  if (v == visible_) {
    // The flag is unchanged but the widget may differ from it, so it is brought into line again.
    ApplyVisibility();
    return;
  }
  visible_ = v;
  ApplyVisibility();
  if (parent_) parent_->ChildrenChanged();
}

bool TControl::Showing() const { return Widget()->isVisible(); }

void TControl::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  CodeChange change(this);
  Widget()->setEnabled(e);
}

void TControl::SetText(const std::string& s) {
  // The same text again changes nothing, as on the original platform.
  if (s == GetText()) return;
  ApplyText(s);
}

void TControl::ApplyText(const std::string& text) {
  text_ = text;
  UpdateAccessibleName();
}

std::string TControl::AccessibleText() const { return S(WithoutAccelerators(GetText())); }

void TControl::UpdateAccessibleName() {
  // Without a widget there is nothing to name, and calling Widget() here would create one.
  if (!bridge_) return;
  QString name = Q(AccessibleText());
  if (name.isEmpty()) name = ShortHint(hint_);
  // Each change tells the accessibility clients (and makes the widget's
  // accessible object); an unchanged name tells them nothing new.
  QWidget* w = Widget();
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

void TControl::SetHint(const std::string& h) {
  if (h == hint_) return;
  hint_ = h;
  QWidget* w = Widget();
  w->setToolTip(ShortHint(h));
  const QString description = Q(h);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
  UpdateAccessibleName();
}

bool TControl::ShowHint() const {
  // The control's own setting (0 or 1) wins; -1 passes the question up the parents, and the answer
  // is false when no parent is left to ask.
  if (showHint_ >= 0) return showHint_ == 1;
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return false;
}

void TControl::SetShowHint(bool show) {
  showHint_ = show ? 1 : 0;
  parentShowHint_ = false;
}

void TControl::SetColor(TColor c) {
  color_ = c;
  colorSet_ = true;
  QWidget* w = Widget();
  QPalette pal = w->palette();
  pal.setColor(w->backgroundRole(), ToQColor(c));
  w->setPalette(pal);
  // Without this Qt does not paint a child widget's background from its palette.
  w->setAutoFillBackground(true);
}

TFont* TControl::Font() {
  if (!font_) {
    font_ = new TFont;
    // fontSet_ is set on a change, not when the font is made, so merely reading Font() does not
    // override the widget's font.
    font_->OnChange = [this](TObject*) {
      fontSet_ = true;
      ApplyFont();
    };
  }
  return font_;
}

void TControl::SetFontColor(TColor c) { Font()->SetColor(c); }

TColor TControl::FontColor() const { return font_ ? font_->Color() : clWindowText; }

// Copies the name, height, style and color of the font to the widget. An empty name or "MS Sans
// Serif" keeps the widget's own family, and a height of 0 keeps its size.
void TControl::ApplyFont() {
  if (!font_ || !bridge_) return;
  QWidget* w = Widget();
  QFont f = w->font();
  const std::string name = font_->Name();
  if (!name.empty() && name != "MS Sans Serif") f.setFamily(Q(name));
  const int h = font_->Height();
  // A negative height is the pixel size itself, so -11 gives 11. A positive one is cut to four
  // fifths, so 20 gives 16; a height of 1 would give 0, which Qt does not accept, so 1 is used.
  if (h != 0) f.setPixelSize(h < 0 ? -h : h * 4 / 5 > 0 ? h * 4 / 5 : 1);
  const TFontStyles st = font_->Style();
  f.setBold(st & fsBold);
  f.setItalic(st & fsItalic);
  f.setUnderline(st & fsUnderline);
  f.setStrikeOut(st & fsStrikeOut);
  w->setFont(f);
  QPalette pal = w->palette();
  const QColor c = ToQColor(font_->Color());
  // Different kinds of widget draw their text with different roles, so all three get the color.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, c);
  w->setPalette(pal);
}

void TControl::SetCursor(int cursor) {
  cursor_ = cursor;
  if (cursor == crDefault)
    CursorUsers().erase(this);
  else
    CursorUsers().insert(this);
  ApplyCursor();
}

void TControl::ApplyCursor() {
  QWidget* w = Widget();
  QCursor qc;
  // A number with no cursor falls back to the inherited one. The control stays in CursorUsers, so
  // RefreshControlCursors can apply the cursor once the number has one.
  if (cursor_ != crDefault && CursorForNumber(cursor_, qc))
    w->setCursor(qc);
  else
    w->unsetCursor();
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->Realign();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (popupMenu_ == menu) return;
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Clears the pointer when the menu is freed, so it does not dangle.
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
  if (parent_) parent_->ChildrenChanged();
}

void TControl::SetTabStop(bool t) {
  tabStop_ = t;
  // Without a tab stop the control still takes the focus by a click, but the Tab key passes over
  // it.
  Widget()->setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::BringToFront() {
  if (parent_) parent_->Restack(this, true);
  else Widget()->raise();
}

void TControl::SendToBack() {
  if (parent_) parent_->Restack(this, false);
  else Widget()->lower();
}

void TControl::Repaint() { Widget()->repaint(); }
// Queues a paint that Qt may merge with others, while Repaint and Update paint at once.
void TControl::Invalidate() { Widget()->update(); }
void TControl::Update() { Widget()->repaint(); }

bool TControl::Focused() const {
  QWidget* f = QApplication::focusWidget();
  // Goes through the bridge, so focus in an inner widget counts as focus in its control.
  return f && ControlBridge::ControlOf(f) == this;
}

bool TControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void TControl::SetFocus() {
  QWidget* w = Widget();
  if (w->focusProxy()) w = w->focusProxy();
  w->setFocus(Qt::OtherFocusReason);
}

void TControl::Click() { FireEvent(OnClick, this); }
void TControl::DblClick() { FireEvent(OnDblClick, this); }

// Climbs to the topmost parent, which may not be a form; the cast then gives nullptr. A control
// without a parent gets nullptr too, even if it is a form itself.
TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  if (c == this) return nullptr;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// Owner and parent may differ, so each parent on the way up is asked, and the base version checks
// that parent's owners as well. The qualified call keeps this from calling itself.
bool TControl::EventsSuppressed() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->TComponent::EventsSuppressed()) return true;
  return false;
}

void TControl::DoMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  FireEvent(OnMouseDown, this, b, s, x, y);
}
void TControl::DoMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  FireEvent(OnMouseUp, this, b, s, x, y);
}
void TControl::DoMouseMove(TShiftState s, int x, int y) { FireEvent(OnMouseMove, this, s, x, y); }

// The handler gets the key by reference and eats it by setting it to 0. When events are suppressed
// the key stays as it was.
bool TControl::DoKeyDown(WORD& key, TShiftState shift) {
  FireEvent(OnKeyDown, this, key, shift);
  return key != 0;
}

bool TControl::DoKeyUp(WORD& key, TShiftState shift) {
  FireEvent(OnKeyUp, this, key, shift);
  return key != 0;
}

bool TControl::DoKeyPress(char& key) {
  FireEvent(OnKeyPress, this, key);
  return key != 0;
}

void TControl::DoEnter() { FireEvent(OnEnter, this); }
void TControl::DoExit() { FireEvent(OnExit, this); }
void TControl::DoResize() { FireEvent(OnResize, this); }
void TControl::WidgetResized() { DoResize(); }
