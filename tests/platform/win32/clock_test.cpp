/*
 * Checks the conversion between local times and day numbers in both directions, then the two
 * switches tests have over time: a replaced clock and pauses of zero length. Both switches outlast
 * the call that sets them, so each test turns its own off again.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/win32/Clock.h"

namespace {
bool Same(const win32::LocalTime& a, const win32::LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}
}  // namespace

TEST(Win32Clock, DateTimesCountDaysFrom30December1899) {
  const struct {
    win32::LocalTime t;
    // Whole days with the time of day as the fraction, noon being .5. Before day 0 the fraction
    // still counts forward from midnight: 6:00 on 29 December 1899 is -1.25, not -0.75.
    double value;
  } rows[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0.0},         {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
      {{2014, 3, 3, 12, 0, 0, 0}, 41701.5},      {{2000, 2, 29, 18, 0, 0, 0}, 36585.75},
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25},       {{1800, 1, 1, 0, 0, 0, 0}, -36522.0},
  };
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(win32::ToDateTime(r.t), r.value) << r.value;
    EXPECT_TRUE(Same(win32::FromDateTime(r.value), r.t)) << r.value;
  }
}

TEST(Win32Clock, TimesOfDayRoundTripToTheMillisecond) {
  for (const win32::LocalTime t : {win32::LocalTime{2014, 3, 3, 10, 20, 30, 0},
                                   win32::LocalTime{2025, 12, 31, 23, 59, 59, 999},
                                   win32::LocalTime{2024, 2, 29, 0, 0, 0, 1}}) {
    EXPECT_TRUE(Same(win32::FromDateTime(win32::ToDateTime(t)), t)) << t.year << "-" << t.hour;
  }
}

TEST(Win32Clock, TestsCanSetTheClock) {
  const win32::LocalTime fixed{2014, 3, 3, 9, 15, 0, 0};
  // The lambda refers to the local fixed, so the clock must be reset before the test returns.
  win32::SetClockForTests([&] { return fixed; });
  EXPECT_TRUE(Same(win32::Now(), fixed));
  EXPECT_DOUBLE_EQ(win32::NowAsDateTime(), win32::ToDateTime(fixed));
  win32::SetClockForTests(nullptr);
  EXPECT_GE(win32::Now().year, 2024);
}

TEST(Win32Clock, PausesRunAtZeroLengthWhenTestsAsk) {
  using clock = std::chrono::steady_clock;
  win32::SetPausesForTests(true);
  auto start = clock::now();
  win32::Sleep(3600u * 1000u);  // would hold the test for an hour otherwise
  // A wide bound: far more than a slow machine needs, far less than the hour asked for.
  EXPECT_LT(clock::now() - start, std::chrono::minutes(10));
  win32::SetPausesForTests(false);
  start = clock::now();
  win32::Sleep(20);  // a real pause again once the tests stop asking
  EXPECT_GE(clock::now() - start, std::chrono::milliseconds(20));
}
