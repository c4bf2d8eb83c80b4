/*
 * Measures the memory left to the process as the smaller of two figures: what the system reports
 * in /proc/meminfo and what the address-space limit leaves. A function set for tests replaces the
 * whole measurement.
 */
#include "platform/win32/Memory.h"

#include <sys/resource.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

namespace win32 {
namespace {

// A local static exists from its first use, so it can be set even during another file's static
// initialization.
std::function<std::uint64_t()>& TestStatus() {
  static std::function<std::uint64_t()> status;
  return status;
}

// A "Name:   123 kB" line of a /proc file, in bytes; nothing when it is not there.
bool ReadKilobytes(const char* file, const std::string& name, std::uint64_t& bytes) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, name.size() + 1, name + ":") != 0) continue;
    std::istringstream fields(line.substr(name.size() + 1));
    std::uint64_t kb = 0;
    if (!(fields >> kb)) return false;
    bytes = kb * 1024;
    return true;
  }
  return false;
}

}  // namespace

std::uint64_t AvailableVirtualMemory() {
  if (TestStatus()) return TestStatus()();
  // Stays at the maximum, meaning no known bound, when neither source gives a figure.
  std::uint64_t available = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t bytes = 0;
  if (ReadKilobytes("/proc/meminfo", "MemAvailable", bytes)) available = bytes;
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    std::uint64_t used = 0;
    ReadKilobytes("/proc/self/status", "VmSize", used);
    const std::uint64_t cap = static_cast<std::uint64_t>(limit.rlim_cur);
    // Usage at or above the cap gives 0 instead of wrapping round; an unreadable VmSize leaves
    // used at 0, so the whole cap counts as left.
    const std::uint64_t left = used < cap ? cap - used : 0;
    if (left < available) available = left;
  }
  return available;
}

void SetMemoryStatusForTests(std::function<std::uint64_t()> status) { TestStatus() = std::move(status); }

}  // namespace win32
