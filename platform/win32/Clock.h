#pragma once
// The clock and pauses, behind seams so tests can set the date and run pauses at zero length.
#include <functional>

#include "platform/win32/Export.h"

namespace win32 {

struct WIN32_API LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};

// Days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

WIN32_API LocalTime Now();
WIN32_API TDateTime NowAsDateTime();
WIN32_API TDateTime ToDateTime(const LocalTime& t);
WIN32_API LocalTime FromDateTime(TDateTime d);

// Tests: a fixed clock (or nullptr to go back to the real one).
WIN32_API void SetClockForTests(std::function<LocalTime()> clock);

// Pauses the calling thread (the Win32 Sleep); zero length while tests ask so.
WIN32_API void Sleep(unsigned milliseconds);
WIN32_API void SetPausesForTests(bool zeroLength);

}  // namespace win32
