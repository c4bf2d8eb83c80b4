#pragma once
// Internal to platform/: the window manager's hints that Qt leaves out.
class QWidget;

// On X11, a window without a system menu gets Motif hints of a title and a
// border only, and no minimise, maximise or close function, so that a window
// manager that honours them draws no title-bar buttons. Elsewhere nothing.
void ApplyTitleOnlyHints(QWidget* window, bool sizeable);
