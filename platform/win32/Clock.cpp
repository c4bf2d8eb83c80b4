/*
 * Supplies the local time, converts it to and from TDateTime, and pauses the calling thread.
 * Conversions go through a day number counted from 1970-01-01, which kEpochOffset shifts so that
 * day 0 is 1899-12-30. Tests can replace the clock or skip pauses; those settings are unlocked
 * statics, so they should be made before other threads use them.
 */
#include "platform/win32/Clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <utility>

namespace win32 {
namespace {

std::function<LocalTime()>& TestClock() {
  static std::function<LocalTime()> clock;
  return clock;
}

bool& ZeroLengthPauses() {
  static bool zero = false;
  return zero;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Makes the division round down for negative years: -1 becomes -400 / 400 = -1, where plain
  // division would give 0.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFromCivil: finds the 400-year era, then the year, day and month within it, and
// moves January and February back into the next calendar year.
void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// 1899-12-30, day 0 of a TDateTime, counted from 1970-01-01.
constexpr long long kEpochOffset = -25569;
constexpr long long kMsPerDay = 86400000;

}  // namespace

LocalTime Now() {
  if (TestClock()) return TestClock()();
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  // tm counts years from 1900 and months from 0.
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min,         local.tm_sec,     static_cast<int>(ts.tv_nsec / 1000000)};
}

TDateTime NowAsDateTime() { return ToDateTime(Now()); }

TDateTime ToDateTime(const LocalTime& t) {
  // The offset is negative, so subtracting it adds 25569: 1970-01-01 becomes day 25569.
  const long long days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
                         kEpochOffset;
  const double fraction =
      ((t.hour * 60.0 + t.minute) * 60.0 + t.second + t.millisecond / 1000.0) / 86400.0;
  // Before day 0 the whole part counts back and the fraction still runs forward.
  return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

LocalTime FromDateTime(TDateTime d) {
  long long days = static_cast<long long>(std::trunc(d));
  // The fraction counts forward from midnight whatever the sign: -1.25 is day -1 with 0.25 left,
  // 06:00 on 1899-12-29.
  long long ms = std::llround(std::fabs(d - static_cast<double>(days)) * kMsPerDay);
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    ++days;
  }
  LocalTime t{};
  CivilFromDays(days + kEpochOffset, t.year, t.month, t.day);
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

// An empty function restores the system clock, as Now tests for one before calling it.
void SetClockForTests(std::function<LocalTime()> clock) { TestClock() = std::move(clock); }

void Sleep(unsigned milliseconds) {
  if (ZeroLengthPauses() || milliseconds == 0) return;
  // 1500 ms becomes 1 s and 500000000 ns; nanosleep rejects a nanosecond part of a full second or
  // more.
  timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  // A signal can end the sleep early; nanosleep then stores the time still to go in left, and the
  // loop sleeps only that.
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void SetPausesForTests(bool zeroLength) { ZeroLengthPauses() = zeroLength; }

}  // namespace win32
