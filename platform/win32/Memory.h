#pragma once
// The memory status query behind the memory alert.
#include <cstdint>
#include <functional>

#include "platform/win32/Export.h"

namespace win32 {

// Bytes the process may still take: the system's available memory
// (MemAvailable), bounded by what the address-space limit (RLIMIT_AS) leaves.
WIN32_API std::uint64_t AvailableVirtualMemory();

// Tests: a fixed measure (nullptr: the real one).
WIN32_API void SetMemoryStatusForTests(std::function<std::uint64_t()> status);

}  // namespace win32
