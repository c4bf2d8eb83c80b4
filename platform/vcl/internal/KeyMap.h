#pragma once
// Internal to platform/ (includes Qt): virtual-key codes and shift states.
#include <Qt>

#include "platform/vcl/Types.h"

class QKeyEvent;

namespace vcl_internal {

WORD VirtualKeyOf(const QKeyEvent* event);
int QtKeyOf(WORD virtualKey);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
Qt::KeyboardModifiers ModifiersOf(TShiftState shift);
TMouseButton MouseButtonOf(Qt::MouseButton button);
Qt::MouseButton QtButtonOf(TMouseButton button);

}  // namespace vcl_internal
