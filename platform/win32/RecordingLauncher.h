#pragma once
// Test launcher: keeps every start instead of starting anything.
#include <string>
#include <vector>

#include "platform/win32/Export.h"
#include "platform/win32/Launcher.h"

namespace win32 {

class WIN32_API RecordingLauncher : public Launcher {
 public:
  struct Call {
    std::vector<std::string> argv;
    std::string workingDir;
  };

  bool Start(const std::vector<std::string>& argv, const std::string& workingDir) override {
    calls.push_back({argv, workingDir});
    return !failStarts;
  }

  std::vector<Call> calls;
  bool failStarts = false;  // report every start as failed (a program that cannot run)
};

}  // namespace win32
