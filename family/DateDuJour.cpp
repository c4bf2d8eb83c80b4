/*
 * Builds the text from a single clock reading, so day, month and year agree.
 */
#include "family/DateDuJour.h"

#include "platform/win32/Clock.h"

namespace ostrel {

std::string date_du_jour() {
  const win32::LocalTime t = win32::Now();
  return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year);
}

}  // namespace ostrel
