#pragma once
// The arguments this program was started with.
#include <string>
#include <vector>

namespace win32 {

// The arguments after the program's name, as the process received them.
std::vector<std::string> ProgramArguments();

// Tests: the arguments to report (nullptr: the real ones).
void SetProgramArgumentsForTests(const std::vector<std::string>* arguments);

}  // namespace win32
