/*
 * Talks to the X server over Qt's own xcb connection, to set Motif hints on a window and to send
 * queued requests. Both functions get the connection from QX11Application, which is null on other
 * platforms, and then do nothing.
 */
#include "platform/vcl/internal/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

void ApplyTitleOnlyHints(QWidget* window, bool sizeable) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // windowHandle is null until the widget has a native window, so an earlier call has no effect.
  if (!x11 || !window || !window->windowHandle()) return;
  xcb_connection_t* c = x11->connection();
  if (!c) return;
  static const char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
  if (!atom) return;
  enum : std::uint32_t { kFunctions = 1, kDecorations = 2 };
  enum : std::uint32_t { kFuncResize = 2, kFuncMove = 4 };
  enum : std::uint32_t { kDecorBorder = 2, kDecorResize = 4, kDecorTitle = 8 };
  // The words are the fields in use, the functions, the decorations and two unused zeros. A
  // sizeable window gets functions 6 and decorations 14, a fixed one 4 and 10.
  const std::uint32_t hints[5] = {kFunctions | kDecorations,
                                  kFuncMove | (sizeable ? kFuncResize : 0u),
                                  kDecorBorder | kDecorTitle | (sizeable ? kDecorResize : 0u), 0, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                      atom->atom, 32, 5, hints);
  xcb_flush(c);
  // xcb allocates replies with malloc and leaves them to the caller to free.
  std::free(atom);
}

bool FlushDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  return c && xcb_flush(c) > 0;
}
