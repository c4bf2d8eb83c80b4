#pragma once
// The arguments this program was started with.
#include <string>
#include <vector>

#include "platform/win32/Export.h"

namespace win32 {

// The arguments after the program's name, as the process received them.
WIN32_API std::vector<std::string> ProgramArguments();

// Tests: the arguments to report (nullptr: the real ones).
WIN32_API void SetProgramArgumentsForTests(const std::vector<std::string>* arguments);

}  // namespace win32
