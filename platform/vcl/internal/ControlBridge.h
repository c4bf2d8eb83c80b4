#pragma once
// Internal to platform/ (includes Qt). The Qt wrapper base of every control:
// it ties the widget to its control and counts the changes made from code, so
// that a connected widget signal reports only what the user did.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/vcl/EventDispatch.h"

class TControl;

class ControlBridge : public QObject {
 public:
  ControlBridge(TControl* control, QWidget* widget);
  ~ControlBridge() override;

  TControl* Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Registers another widget (a viewport, an inner editor) as part of the control.
  void AddPart(QWidget* part);

  // True when no change from code is under way: the signal came from the user.
  bool UserChange() const;

  // Connects `signal` of `sender` to `slot`, called only for the user's changes
  // (an event from the loop: what a handler throws is shown there).
  template <class Sender, class Signal, class Slot>
  void OnUser(Sender* sender, Signal signal, Slot slot) {
    QObject::connect(sender, signal, this, [this, slot](auto&&... args) {
      if (UserChange()) RunFromEventLoop([&] { slot(args...); });
    });
  }

  // Leaves the widget: no more callbacks; the widget is deleted now, or later
  // when a handler is running (it may be the one whose signal is being emitted).
  void Release();

  static TControl* ControlOf(const QWidget* widget);

 private:
  friend class CodeChange;
  TControl* control_;
  QPointer<QWidget> widget_;
  QList<QPointer<QWidget>> parts_;
  int codeChanges_ = 0;
};

// RAII guard around a change made from code.
class CodeChange {
 public:
  explicit CodeChange(const TControl* control);
  ~CodeChange();
  CodeChange(const CodeChange&) = delete;
  CodeChange& operator=(const CodeChange&) = delete;

 private:
  ControlBridge* bridge_;
};
