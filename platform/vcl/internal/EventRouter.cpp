/*
 * Sees the application's input events before the widgets do and turns them into calls on the
 * control that owns the receiving widget. The filter hands the chosen event types to Route, which
 * picks a handler; the handler finds its control through Live, and a true result keeps the event
 * from the widget. Focus changes arrive by signal instead. State kept between events tells a
 * repeat of the same event from a new one and remembers where a left press began.
 */
#include "platform/vcl/internal/EventRouter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/WinControl.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/FormWidget.h"
#include "platform/vcl/internal/KeyMap.h"

using namespace vcl_internal;

namespace {

unsigned long g_syntheticTimestamp = 1000;

class EventRouter : public QObject {
 public:
  EventRouter() {
    connect(qApp, &QApplication::focusChanged, this, &EventRouter::FocusChanged);
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ContextMenu:
      case QEvent::ToolTip:
      case QEvent::Resize:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop: {
        bool eaten = false;
        // If a handler's exception ends Route early, eaten is still false and the widget gets the
        // event.
        RunFromEventLoop([&] { eaten = Route(receiver, event); });
        return eaten;
      }
      default:
        return false;
    }
  }

 private:
  bool Route(QObject* receiver, QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return Mouse(receiver, static_cast<QMouseEvent*>(event));
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return Key(receiver, static_cast<QKeyEvent*>(event));
      case QEvent::ContextMenu:
        return ContextMenu(receiver, static_cast<QContextMenuEvent*>(event));
      case QEvent::ToolTip:
        return ToolTip(receiver);
      case QEvent::Resize:
        Resize(receiver);
        return false;
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return Drop(receiver, static_cast<QDropEvent*>(event));
      default:
        return false;
    }
  }

  // Files dropped anywhere on a form that accepts them are the form's, as on the
  // original platform (an edit field would otherwise take their names as text).
  bool Drop(QObject* receiver, QDropEvent* e) {
    QWidget* w = AsWidget(receiver);
    if (!w || !e->mimeData() || !e->mimeData()->hasUrls()) return false;
    auto* form = dynamic_cast<TCustomForm*>(Live(w->window()));
    // The form's own window widget is left out because FormWidget handles its drops itself.
    if (!form || !form->AcceptsFiles() || w == form->Widget()) return false;
    const std::vector<std::string> files = DroppedLocalFiles(e->mimeData());
    if (files.empty()) return false;
    e->acceptProposedAction();
    // Enter and move events are only accepted, which Qt needs before it will send the drop; the
    // files are delivered once, on the drop.
    if (e->type() == QEvent::Drop) DeliverDroppedFiles(form, files);
    return true;
  }

  static QWidget* AsWidget(QObject* o) { return o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr; }

  // Gives the control to notify, or null when there is none, when it is being destroyed or when
  // the widget lies outside its client area. Handlers may delete the widget or the control, so
  // callers ask again through a QPointer before they touch the control after one has run.
  static TControl* Live(QWidget* w) {
    TControl* c = w ? ControlBridge::ControlOf(w) : nullptr;
    if (!c || c->Destroying()) return nullptr;
    // A drop-down list or the menu bar is not the control's client area.
    if (w->window() != c->Widget()->window() || qobject_cast<QMenuBar*>(w)) return nullptr;
    return c;
  }

  // Qt hands an ignored event on to the parents; the control hears it once.
  bool SeenMouse(QMouseEvent* e) {
    // A repeat has the same type, timestamp and position as the event before it. Simulated events
    // need timestamps of their own, or two equal clicks at one point would count as one.
    const auto key = std::make_tuple(int(e->type()), e->timestamp(), e->globalPosition().toPoint());
    if (key == lastMouse_) return true;
    lastMouse_ = key;
    return false;
  }

  bool Mouse(QObject* receiver, QMouseEvent* e) {
    QWidget* w = AsWidget(receiver);
    TControl* c = Live(w);
    if (!c || SeenMouse(e)) return false;
    // Tested after SeenMouse, so an event on a disabled control is already recorded and is not
    // taken for the parent's when Qt passes it on.
    if (!c->Enabled()) return false;
    QWidget* origin = c->MouseOriginWidget();
    // The receiver may be an inner part, so the point goes through global coordinates: with the
    // origin at (100, 50), an event at (130, 70) gives (30, 20).
    const QPoint p = origin->mapFromGlobal(e->globalPosition().toPoint());
    const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
    QPointer<QWidget> guard(w);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (e->button() == Qt::LeftButton) pressed_ = w;
        c->DoMouseDown(MouseButtonOf(e->button()), shift, p.x(), p.y());
        break;
      case QEvent::MouseButtonDblClick:
        // With no press remembered, the release that ends a double click raises no second Click,
        // only the mouse-up.
        pressed_ = nullptr;
        if (e->button() == Qt::LeftButton) c->DblClick();
        if ((c = Live(guard)))
          c->DoMouseDown(MouseButtonOf(e->button()), shift | ssDouble, p.x(), p.y());
        break;
      case QEvent::MouseButtonRelease: {
        // A click needs the left button released inside the origin widget, after a press on a
        // widget of the same control.
        const bool click = e->button() == Qt::LeftButton && pressed_ && Live(pressed_) == c &&
                           QRect(QPoint(0, 0), origin->size()).contains(p);
        // Cleared before Click, whose handler may run further events.
        if (e->button() == Qt::LeftButton) pressed_ = nullptr;
        if (click && c->ClicksOnMouseUp()) {
          c->Click();
          c = Live(guard);
        }
        if (c) c->DoMouseUp(MouseButtonOf(e->button()), shift, p.x(), p.y());
        break;
      }
      default:
        c->DoMouseMove(shift, p.x(), p.y());
        break;
    }
    return false;
  }

  // Offers a key to the form first if it previews keys, then to the control, then to the form as a
  // dialog key; a press with a character goes on to DoKeyPress. True is returned as soon as one of
  // them consumes the key or the control is gone.
  bool Key(QObject* receiver, QKeyEvent* e) {
    if (e == replaying_) return false;
    QWidget* w = AsWidget(receiver);
    TControl* c = Live(w);
    if (!c || !c->Enabled()) return false;
    // Counted once, at the first control that receives it: a key from the
    // display passes its window before it reaches the focused widget.
    const auto id = std::make_tuple(static_cast<const void*>(e), int(e->type()), e->timestamp());
    if (id == lastKey_) return false;
    lastKey_ = id;
    // A handler may run a modal window whose keys pass here meanwhile; this
    // event still goes on to the parents afterwards and must stay counted.
    struct Counted {
      KeyId& last;
      KeyId id;
      ~Counted() { last = id; }
    } counted{lastKey_, id};
    QPointer<QWidget> guard(w);
    const bool press = e->type() == QEvent::KeyPress;
    const TShiftState shift = ShiftOf(e->modifiers());
    WORD key = VirtualKeyOf(e);
    TCustomForm* form = c->ParentForm();
    // The receiver may be the form itself; the form != c tests below then keep it from hearing the
    // key twice.
    if (!form) form = dynamic_cast<TCustomForm*>(c);
    auto fire = [&](TControl* target) {
      return press ? target->DoKeyDown(key, shift) : target->DoKeyUp(key, shift);
    };
    // Zero means the key has no virtual code. Key-down and key-up are skipped, but a character it
    // types still reaches DoKeyPress.
    if (key != 0) {
      if (form && form != c && form->KeyPreview() && !fire(form)) return true;
      if (!(c = Live(guard))) return true;
      if (!fire(c)) return true;
      if (press && form && form->DialogKey(key, c)) return true;
      if (!(c = Live(guard))) return true;
    }
    if (!press || e->text().size() != 1) return false;
    const QChar qc = e->text().at(0);
    // The handlers take a single byte: U+00E9 fits, while U+20AC goes straight to the widget.
    if (qc.unicode() > 0xFF) return false;
    char ch = static_cast<char>(qc.unicode());
    const char original = ch;
    if (!(c = Live(guard))) return true;
    if (form && form != c && form->KeyPreview()) {
      form->DoKeyPress(ch);
      if (ch == 0) return true;
      if (!(c = Live(guard))) return true;
    }
    c->DoKeyPress(ch);
    if (ch == 0) return true;
    if (ch != original && guard) {
      // The handler replaced the character: the widget gets the new one.
      QKeyEvent changed(e->type(), e->key(), e->modifiers(),
                        QString(QChar(static_cast<unsigned char>(ch))));
      // The new event passes through this filter too. The mark makes Key let it by, or the
      // handlers would run again on the character they just produced.
      replaying_ = &changed;
      QApplication::sendEvent(guard, &changed);
      replaying_ = nullptr;
      return true;
    }
    return false;
  }

  bool ContextMenu(QObject* receiver, QContextMenuEvent* e) {
    TControl* c = Live(AsWidget(receiver));
    // The nearest control with an automatic menu wins, starting at the receiver and going up the
    // parents. PopupFor is told the control that was clicked, not the one that has the menu.
    for (TControl* t = c; t; t = t->Parent()) {
      TPopupMenu* menu = t->PopupMenu();
      if (menu && menu->AutoPopup()) {
        menu->PopupFor(c, e->globalPos().x(), e->globalPos().y());
        return true;
      }
    }
    return false;
  }

  bool ToolTip(QObject* receiver) {
    TControl* c = Live(AsWidget(receiver));
    if (!c) return false;
    // True swallows the event, so Qt shows no tip when the hint is empty or turned off.
    return c->Hint().empty() || !c->ShowHint();
  }

  void Resize(QObject* receiver) {
    QWidget* w = AsWidget(receiver);
    TControl* c = Live(w);
    if (!c) return;
    // Inner parts of a control are resized as well; only the widget that stands for its size
    // reports.
    if (w == c->ResizeWidget()) c->WidgetResized();
  }

  void FocusChanged(QWidget* old, QWidget* now) {
    RunFromEventLoop([&] { MoveFocus(old, now); });
  }

  void MoveFocus(QWidget* old, QWidget* now) {
    QPointer<QWidget> nowGuard(now);
    TControl* before = Live(old);
    TControl* after = Live(now);
    // Focus moving between parts of one control, such as a combo box and its line edit, is no exit
    // or enter.
    if (before == after) return;
    if (before) before->DoExit();
    // Looked up again because DoExit may have destroyed the control that gets the focus.
    if ((after = Live(nowGuard))) after->DoEnter();
  }

  std::tuple<int, unsigned long, QPoint> lastMouse_{};
  using KeyId = std::tuple<const void*, int, unsigned long>;
  KeyId lastKey_{};
  QPointer<QWidget> pressed_;
  const QKeyEvent* replaying_ = nullptr;
};

}  // namespace

void InstallEventRouter() {
  static EventRouter* router = nullptr;
  // Without an application nothing is stored, so a later call can still install the router.
  if (router || !qApp) return;
  router = new EventRouter;
  qApp->installEventFilter(router);
}

// Counts up before returning, so the first value is 1001 and the next differs from it.
unsigned long NextSyntheticTimestamp() { return ++g_syntheticTimestamp; }
