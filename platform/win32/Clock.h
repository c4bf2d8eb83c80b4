#pragma once
// The clock and pauses, behind seams so tests can set the date and run pauses at zero length.
#include <functional>

namespace win32 {

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};

// Days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

LocalTime Now();
TDateTime NowAsDateTime();
TDateTime ToDateTime(const LocalTime& t);
LocalTime FromDateTime(TDateTime d);

// Tests: a fixed clock (or nullptr to go back to the real one).
void SetClockForTests(std::function<LocalTime()> clock);

// Pauses the calling thread (the Win32 Sleep); zero length while tests ask so.
void Sleep(unsigned milliseconds);
void SetPausesForTests(bool zeroLength);

}  // namespace win32
