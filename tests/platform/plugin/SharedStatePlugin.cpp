// A plug-in library for the shared-state tests: built on its own against the
// platform libraries and loaded by name at run time, as the design program
// loads a plug-in. Each entry point reports what the plug-in's side sees.
#include "platform/vcl/Application.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"

#define PLUGIN_API extern "C" __attribute__((visibility("default")))

PLUGIN_API void* plugin_application() { return Application; }
PLUGIN_API int plugin_dispatch_depth() { return TEventDispatchScope::Depth(); }
PLUGIN_API int plugin_message_box(const char* text) {
  return Application->MessageBox(text, "Module", MB_YESNO);
}
PLUGIN_API int plugin_year() { return win32::Now().year; }
PLUGIN_API int plugin_start_true() { return win32::WinExec("true", win32::SW_SHOWNORMAL); }
