#pragma once
// Internal to platform/ (includes Qt): cursor numbers to Qt cursors.
#include <QCursor>

// The cursor for a number: a standard one (negative numbers) or one of the
// screen's table; false for crDefault and numbers without a cursor.
bool CursorForNumber(int number, QCursor& out);
// Applies a changed table entry to the controls that use the number.
void RefreshControlCursors(int number);
