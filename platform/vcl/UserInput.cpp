/*
 * Plays the user's part on the controls by sending Qt the events that mouse, keyboard and drops
 * would cause. Mouse functions find the innermost widget at a point and key functions the part
 * that takes the typing, and both drop the event if a modal window blocks that widget. Most events
 * are sent directly, so their handlers have run when the call returns; PostKey queues its events
 * instead. Handlers may free the widget they run on, so several multi-event functions hold a
 * QPointer to it between events.
 */
#include "platform/vcl/UserInput.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "platform/vcl/CheckListBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/UpDown.h"
#include "platform/vcl/internal/EventRouter.h"
#include "platform/vcl/internal/KeyMap.h"

using namespace vcl_internal;

namespace UserInput {

namespace {

// A negative x or y means that the caller names no point, and a fitting one is chosen: the
// indicator of a check box or radio button, otherwise the centre.
QPoint PointIn(QWidget* origin, int x, int y) {
  if (x >= 0 && y >= 0) return QPoint(x, y);
  // A check box or radio button takes clicks on its box and text only: aim at the box.
  if (auto* b = qobject_cast<QAbstractButton*>(origin)) {
    QStyleOptionButton o;
    o.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(b))
      return b->style()
          ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b)
          .center();
  }
  return origin->rect().center();
}

// The innermost widget at the point, as the window system would deliver to.
QWidget* Target(QWidget* origin, QPoint p, QPoint& local) {
  QWidget* t = origin->childAt(p);
  if (!t) t = origin;
  local = t->mapFrom(origin, p);
  return t;
}

// The window system gives no input to a window that a modal window blocks.
bool BlockedByModal(QWidget* w) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  // Climbs from the widget's window through the windows of its parents. A dialog opened from the
  // modal window therefore still takes input, and so does a popup such as a drop-down list.
  for (QWidget* x = w->window(); x; x = x->parentWidget() ? x->parentWidget()->window() : nullptr) {
    if (x == modal || x->windowType() == Qt::Popup) return false;
  }
  return true;
}

// `p` is in the coordinates of `origin`, but the event carries the point in those of the child
// that receives it. `button` is the one that changed and `held` the ones down after the change. A
// blocked event is dropped silently.
void SendMouse(QWidget* origin, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons held, TShiftState shift) {
  QPoint local;
  QWidget* t = Target(origin, p, local);
  if (BlockedByModal(t)) return;
  QMouseEvent e(type, QPointF(local), QPointF(t->mapToGlobal(local)), button, held,
                ModifiersOf(shift));
  e.setTimestamp(NextSyntheticTimestamp());
  QApplication::sendEvent(t, &e);
}

void SendClick(QWidget* origin, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
  QPointer<QWidget> guard(origin);
  SendMouse(origin, QEvent::MouseButtonPress, p, button, button, 0);
  // The press may have freed the widget, and then there is nothing left to release.
  if (guard) SendMouse(origin, QEvent::MouseButtonRelease, p, button, Qt::NoButton, 0);
}

// Finds the widget that really handles typing: the line edit of an editable combo box, the
// viewport of a scroll area that is no item view, or else the focus proxy if there is one. An item
// view takes keys itself, so it is excluded from the viewport case.
QWidget* KeyTarget(TControl* control) {
  if (auto* box = dynamic_cast<TComboBox*>(control)) box->PrepareEditPart();
  QWidget* w = control->Widget();
  if (auto* combo = qobject_cast<QComboBox*>(w))
    if (combo->lineEdit()) return combo->lineEdit();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    if (!qobject_cast<QAbstractItemView*>(w)) return area->viewport();
  return w->focusProxy() ? w->focusProxy() : w;
}

void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers m, const QString& text) {
  if (BlockedByModal(w)) return;
  QKeyEvent e(type, key, m, text);
  e.setTimestamp(NextSyntheticTimestamp());
  QApplication::sendEvent(w, &e);
}

}  // namespace

void Click(TControl* control, int x, int y) {
  QWidget* o = control->MouseOriginWidget();
  SendClick(o, PointIn(o, x, y));
}

void DoubleClick(TControl* control, int x, int y) {
  QWidget* o = control->MouseOriginWidget();
  QPointer<QWidget> guard(o);
  const QPoint p = PointIn(o, x, y);
  // Qt reports a double click as press, release, double-click, release. The second press is
  // replaced by the double-click event, so a handler of presses sees only one.
  SendClick(o, p);
  if (guard) SendMouse(o, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, 0);
  if (guard) SendMouse(o, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, 0);
}

void RightClick(TControl* control, int x, int y) {
  QWidget* o = control->MouseOriginWidget();
  QPointer<QWidget> guard(o);
  const QPoint p = PointIn(o, x, y);
  SendClick(o, p, Qt::RightButton);
  if (!guard) return;
  QPoint local;
  // The target is looked up again, as the click's handlers may have changed which child lies at
  // the point.
  QWidget* t = Target(o, p, local);
  QContextMenuEvent e(QContextMenuEvent::Mouse, local, t->mapToGlobal(local));
  QApplication::sendEvent(t, &e);
}

// The point is used as given: unlike in Click, negative coordinates are not replaced, so a point
// outside the control can be sent.
void MouseDown(TControl* control, TMouseButton button, int x, int y, TShiftState shift) {
  const Qt::MouseButton b = QtButtonOf(button);
  SendMouse(control->MouseOriginWidget(), QEvent::MouseButtonPress, QPoint(x, y), b, b, shift);
}

void MouseMove(TControl* control, int x, int y, TShiftState shift) {
  // A move changes no button, so the buttons in `shift` become the held ones and only the keyboard
  // bits go on as modifiers. With ssLeft and ssCtrl (12), the left button is held and the modifier
  // bits are 4.
  Qt::MouseButtons held;
  if (shift & ssLeft) held |= Qt::LeftButton;
  if (shift & ssRight) held |= Qt::RightButton;
  if (shift & ssMiddle) held |= Qt::MiddleButton;
  SendMouse(control->MouseOriginWidget(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, held,
            shift & (ssShift | ssAlt | ssCtrl));
}

void MouseUp(TControl* control, TMouseButton button, int x, int y, TShiftState shift) {
  SendMouse(control->MouseOriginWidget(), QEvent::MouseButtonRelease, QPoint(x, y),
            QtButtonOf(button), Qt::NoButton, shift);
}

void Key(TControl* control, WORD virtualKey, TShiftState shift, const std::string& text) {
  QWidget* w = KeyTarget(control);
  QPointer<QWidget> guard(w);
  const int key = QtKeyOf(virtualKey);
  const QString t = QString::fromStdString(text);
  SendKey(w, QEvent::KeyPress, key, ModifiersOf(shift), t);
  // The press may close the form and free the widget, as Escape or Enter can in a dialog. The
  // release is then left out.
  if (guard) SendKey(w, QEvent::KeyRelease, key, ModifiersOf(shift), t);
}

void PostKey(TControl* control, WORD virtualKey) {
  QWidget* w = KeyTarget(control);
  const int key = QtKeyOf(virtualKey);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // The event queue takes ownership, so these events are made on the heap. They arrive when an
    // event loop next runs, which may be that of a modal box opened in the meantime.
    auto* e = new QKeyEvent(type, key, Qt::NoModifier);
    e->setTimestamp(NextSyntheticTimestamp());
    QCoreApplication::postEvent(w, e);
  }
}

void Type(TControl* control, const std::string& text) {
  for (const QChar ch : QString::fromStdString(text)) {
    const QChar up = ch.toUpper();
    int key = Qt::Key_unknown;
    // Letters and digits get Qt's key codes, so "c" is Key_A + 2 in either case and an upper-case
    // letter adds Shift. Other characters keep an unknown key and count by their text alone.
    if (up >= 'A' && up <= 'Z') key = Qt::Key_A + (up.unicode() - 'A');
    else if (ch >= '0' && ch <= '9') key = Qt::Key_0 + (ch.unicode() - '0');
    else if (ch == ' ') key = Qt::Key_Space;
    // Looked up for each character, as handling the previous one may have changed which part takes
    // the typing.
    QWidget* w = KeyTarget(control);
    SendKey(w, QEvent::KeyPress, key, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
    SendKey(w, QEvent::KeyRelease, key, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
  }
}

void ChooseItem(TComboBox* combo, int index) {
  combo->PrepareEditPart();
  auto* c = qobject_cast<QComboBox*>(combo->Widget());
  if (!c || index < 0 || index >= c->count()) return;
  // What Qt's own list does when the user picks an item.
  c->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice. Emitting it here
  // also reports a pick of the item that was already current.
  emit c->activated(index);
}

void ChooseRow(TListBox* list, int row) {
  QListView* v = list->View();
  if (!v || row < 0 || row >= v->model()->rowCount()) return;
  const QModelIndex mi = v->model()->index(row, 0);
  // Scrolled into view first, because the row's rectangle is in viewport coordinates and a hidden
  // row would lie outside the area that can be clicked.
  v->scrollTo(mi);
  SendClick(v->viewport(), v->visualRect(mi).center());
}

void ToggleCheck(TCheckListBox* list, int row) {
  QListView* v = list->View();
  if (!v || row < 0 || row >= v->model()->rowCount()) return;
  // The row delegate's answer to a click on the check box.
  v->model()->setData(v->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

void ChooseTab(TPageControl* pages, int tabIndex) {
  auto* strip = pages->Widget()->findChild<QTabBar*>();
  // A missing strip or an index out of range does nothing. The index counts the tabs of the strip.
  if (!strip || tabIndex < 0 || tabIndex >= strip->count()) return;
  SendClick(strip, strip->tabRect(tabIndex).center());
}

void ChooseRadioItem(TRadioGroup* group, int index) {
  const auto buttons = group->Widget()->findChildren<QRadioButton*>();
  if (index < 0 || index >= buttons.size()) return;
  QRadioButton* b = buttons[index];
  // The negative point makes PointIn aim at the round indicator; the centre of a wide button could
  // miss its clickable part.
  SendClick(b, PointIn(b, -1, -1));
}

// Triggers the action directly, so the menu that holds it need not be open.
void ClickMenuItem(TMenuItem* item) { item->Action()->trigger(); }

void OpenSubMenu(TMenuItem* item) {
  // popup() returns at once, where exec() would wait for the menu to close. An item without a
  // submenu does nothing.
  if (auto* m = item->Action()->menu<QMenu*>()) m->popup(QPoint(0, 0));
}

void ClickArrow(TUpDown* upDown, TUDBtnType button) {
  // The arrows are told apart by the accessible names that UpDownWidget gives them, so both places
  // must change together. Horizontal arrows keep the same names.
  const QString name = button == btNext ? "Up" : "Down";
  for (auto* b : upDown->Widget()->findChildren<QToolButton*>())
    if (b->accessibleName() == name) SendClick(b, b->rect().center());
}

void Scroll(TScrollBar* bar, TScrollCode code) {
  auto* b = qobject_cast<QScrollBar*>(bar->Widget());
  if (!b) return;
  QAbstractSlider::SliderAction a = QAbstractSlider::SliderNoAction;
  switch (code) {
    case scLineUp: a = QAbstractSlider::SliderSingleStepSub; break;
    case scLineDown: a = QAbstractSlider::SliderSingleStepAdd; break;
    case scPageUp: a = QAbstractSlider::SliderPageStepSub; break;
    case scPageDown: a = QAbstractSlider::SliderPageStepAdd; break;
    case scTop: a = QAbstractSlider::SliderToMinimum; break;
    case scBottom: a = QAbstractSlider::SliderToMaximum; break;
    default: return;
  }
  // Takes the slider's own action route, so step sizes and limits are the bar's and
  // actionTriggered is emitted, which setting a value would not do. Scroll codes without a
  // matching action have already returned.
  b->triggerAction(a);
}

void CloseBox(TCustomForm* form) {
  // close() sends a close event, so the form can still refuse. A form behind a modal window is
  // left alone, as its close box would not answer.
  if (!BlockedByModal(form->Widget())) form->Widget()->close();
}

void ResizeWindow(TCustomForm* form, int width, int height) { form->Widget()->resize(width, height); }

namespace {
void DropUrls(TCustomForm* form, const QList<QUrl>& urls, TControl* over) {
  QMimeData data;
  data.setUrls(urls);
  QWidget* w = over ? over->Widget() : form->Widget();
  // A scroll area receives drops on its viewport, not on its frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
  const QPoint at = w->rect().center();
  // Both events point to the local `data`. That holds because they are sent, not posted, and are
  // finished before it goes out of scope.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
}
}  // namespace

void DropFiles(TCustomForm* form, const std::vector<std::string>& paths, TControl* over) {
  QList<QUrl> urls;
  for (const std::string& p : paths)
    urls << QUrl::fromEncoded("file://" + QByteArray(p.data(), static_cast<qsizetype>(p.size())).toPercentEncoding("/"));
  DropUrls(form, urls, over);
}

void DropAddresses(TCustomForm* form, const std::vector<std::string>& addresses, TControl* over) {
  QList<QUrl> urls;
  // Addresses are taken as already encoded, so a "%20" in one is not encoded a second time.
  for (const std::string& a : addresses) urls << QUrl::fromEncoded(QByteArray::fromStdString(a));
  DropUrls(form, urls, over);
}

void AccessibleActivate(TControl* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control->Widget());
  QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
  // A widget without an accessible interface or without actions is left alone. Otherwise its first
  // action is run, and events waiting after it are handled before returning.
  if (!actions || actions->actionNames().isEmpty()) return;
  actions->doAction(actions->actionNames().first());
  QApplication::processEvents();
}

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  // A nested loop leaves deleteLater requests made at an outer loop level pending. They are
  // carried out here for all objects, so those are gone when Wait returns.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace UserInput
