#pragma once
// Moving the mouse pointer to a point of the screen, as SetCursorPos did. Where the
// desktop does not let programs move the pointer (Wayland), nothing moves.
#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

VCL_API void SetCursorPos(int x, int y);
// Tests: the last point asked for, in this process.
VCL_API TPoint LastCursorPosAsked();
