/*
 * Checks the free address space figure, first with a substituted measure, then against a real
 * limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "platform/win32/Memory.h"

TEST(Win32Memory, TestsCanSetTheMeasure) {
  win32::SetMemoryStatusForTests([] { return std::uint64_t{511'999'999}; });
  EXPECT_EQ(win32::AvailableVirtualMemory(), 511'999'999u);
  // Passing null brings the real measure back for later tests.
  win32::SetMemoryStatusForTests(nullptr);
  EXPECT_GT(win32::AvailableVirtualMemory(), 0u);
}

TEST(Win32Memory, AnAddressSpaceLimitBoundsTheMeasure) {
  std::ifstream status("/proc/self/status");
  std::string line;
  std::uint64_t vmKb = 0;
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) vmKb = std::stoull(line.substr(7));
  ASSERT_GT(vmKb, 0u);
  const std::uint64_t room = 200ull << 20;
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
  // Current size plus 200 MiB. The hard limit stays as it was, so the soft one can be raised
  // again.
  rlimit limit{static_cast<rlim_t>(vmKb * 1024 + room), before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
  const std::uint64_t available = win32::AvailableVirtualMemory();
  ::setrlimit(RLIMIT_AS, &before);  // the tests after this one map what they need
  EXPECT_LE(available, room);
  // Only half is demanded, since the process may map more after VmSize was read.
  EXPECT_GT(available, room / 2);
}
