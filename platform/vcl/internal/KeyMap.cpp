/*
 * Translates keys, modifiers and mouse buttons between Qt and the virtual-key world. Letters,
 * digits and function keys are computed from their ranges, and other keys come from one table
 * searched in either direction. Several Qt keys can share a code, so a key sent there and back may
 * come out different.
 */
#include "platform/vcl/internal/KeyMap.h"

#include <QKeyEvent>

namespace vcl_internal {

namespace {

struct Pair {
  int qt;
  WORD vk;
};

// The order matters to QtKeyOf, which takes the first match: 9 gives Key_Tab rather than
// Key_Backtab, and 13 gives Key_Return rather than Key_Enter.
constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},     {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},    {Qt::Key_Minus, 189},   {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

}  // namespace

WORD VirtualKeyOf(const QKeyEvent* event) {
  const int k = event->key();
  // Tested first because Qt uses the same key values for both sets of digits: 5 on the keypad
  // gives 96 + 5 = 101, in the main row 48 + 5 = 53. Keypad keys not named here, such as Enter,
  // fall through to the table.
  if (event->modifiers() & Qt::KeypadModifier) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<WORD>(96 + (k - Qt::Key_0));
    if (k == Qt::Key_Asterisk) return 106;
    if (k == Qt::Key_Plus) return 107;
    if (k == Qt::Key_Minus) return 109;
    if (k == Qt::Key_Period) return 110;
    if (k == Qt::Key_Slash) return 111;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<WORD>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<WORD>('0' + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<WORD>(112 + (k - Qt::Key_F1));
  for (const Pair& p : kKeys)
    if (p.qt == k) return p.vk;
  // Accented letters of a national keyboard: their Latin-1 upper case.
  if (k >= 0xC0 && k <= 0xFF) return static_cast<WORD>(k);
  // No code; the event router then skips the key-down and key-up handlers.
  return 0;
}

int QtKeyOf(WORD vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
  // Keypad digits come back as plain digits, 101 as Key_5; the caller has to add the keypad
  // modifier if it matters.
  if (vk >= 96 && vk <= 105) return Qt::Key_0 + (vk - 96);
  for (const Pair& p : kKeys)
    if (p.vk == vk) return p.qt;
  return Qt::Key_unknown;
}

TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// The mouse button bits are dropped, as Qt keeps those apart from the modifiers.
Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  return m;
}

TMouseButton MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Any other button counts as left, so code that needs a real left press tests the Qt button,
    // as the router does.
    default: return mbLeft;
  }
}

Qt::MouseButton QtButtonOf(TMouseButton button) {
  switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

}  // namespace vcl_internal
