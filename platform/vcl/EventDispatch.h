#pragma once
// How the layer calls event handlers. Where the event loop hands an event to
// the layer (a click, a key, a timer, a menu command), RunFromEventLoop catches
// what escapes and shows it with the application's exception box, so nothing
// crosses the Qt event loop. A handler run by code (Checked set from a handler)
// lets its exception go up to that code, as on the original platform. While any
// handler runs, widgets of freed controls are deleted later.
#include "platform/vcl/Export.h"

// Marks a handler call in progress (nested calls count).
class VCL_API TEventDispatchScope {
 public:
  TEventDispatchScope() { ++depth_; }
  ~TEventDispatchScope() { --depth_; }
  TEventDispatchScope(const TEventDispatchScope&) = delete;
  TEventDispatchScope& operator=(const TEventDispatchScope&) = delete;
  static int Depth() { return depth_; }

 private:
  static int depth_;  // defined in the library: one count for the whole process
};

// Shows the exception being handled (call inside a catch block) with the
// application's exception box; EAbort stays silent.
VCL_API void HandleEventException();

// Calls `handler` (a std::function) with `args` when it is set. The handler is
// copied first, so that it outlives a component freed inside it.
template <class Handler, class... Args>
bool CallEventHandler(const Handler& handler, Args&&... args) {
  if (!handler) return false;
  Handler copy = handler;
  TEventDispatchScope scope;
  copy(static_cast<Args&&>(args)...);
  return true;
}

// Runs work the event loop started; an exception ends there and is shown.
template <class Work>
void RunFromEventLoop(Work&& work) {
  TEventDispatchScope scope;
  try {
    work();
  } catch (...) {
    HandleEventException();
  }
}
