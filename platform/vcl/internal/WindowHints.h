#pragma once
// Internal to platform/: what Qt leaves out of its talk with an X11 display.
class QWidget;

// On X11, a window without a system menu gets Motif hints of a title and a
// border only, and no minimise, maximise or close function, so that a window
// manager that honours them draws no title-bar buttons. Elsewhere nothing.
void ApplyTitleOnlyHints(QWidget* window, bool sizeable);

// On X11, sends the requests made so far (a window's map request, say) without
// waiting for an answer: true. Elsewhere nothing, and false.
bool FlushDisplay();
