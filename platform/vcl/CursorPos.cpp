/*
 * Moves the pointer through QCursor and records the point asked for.
 */
#include "platform/vcl/CursorPos.h"

#include <QCursor>

namespace {
TPoint asked{-1, -1};
}

void SetCursorPos(int x, int y) {
  asked = TPoint{x, y};
  QCursor::setPos(x, y);
}

TPoint LastCursorPosAsked() { return asked; }
