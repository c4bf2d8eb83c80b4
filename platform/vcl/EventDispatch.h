#pragma once
// The one way the layer calls an event handler. A handler's exception is caught
// here and shown by the application, so it never reaches the Qt event loop;
// while any handler runs, widgets of freed controls are deleted later.

// Marks a handler call in progress (nested calls count).
class TEventDispatchScope {
 public:
  TEventDispatchScope() { ++depth_; }
  ~TEventDispatchScope() { --depth_; }
  TEventDispatchScope(const TEventDispatchScope&) = delete;
  TEventDispatchScope& operator=(const TEventDispatchScope&) = delete;
  static int Depth() { return depth_; }

 private:
  static inline int depth_ = 0;
};

// Shows the exception being handled (call inside a catch block) with the
// application's exception box; EAbort stays silent.
void HandleEventException();

// Calls `handler` (a std::function) with `args` when it is set. The handler is
// copied first, so that it outlives a component freed inside it.
template <class Handler, class... Args>
bool CallEventHandler(const Handler& handler, Args&&... args) {
  if (!handler) return false;
  Handler copy = handler;
  TEventDispatchScope scope;
  try {
    copy(static_cast<Args&&>(args)...);
  } catch (...) {
    HandleEventException();
  }
  return true;
}
