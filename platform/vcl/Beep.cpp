/*
 * Sounds the desktop's beep and counts each call for tests.
 */
#include "platform/vcl/Beep.h"

#include <QApplication>

namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepCount() { return beeps; }
