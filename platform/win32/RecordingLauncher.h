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
  bool StartWatched(const std::vector<std::string>& argv, const std::string& workingDir,
                    std::function<void(int)> ended) override {
    const bool started = Start(argv, workingDir);
    if (started && exitStatus >= 0 && ended) ended(exitStatus);
    return started;
  }

  std::vector<Call> calls;
  bool failStarts = false;  // report every start as failed (a program that cannot run)
  int exitStatus = -1;      // >= 0: a watched program "ends" at once with this status
};

}  // namespace win32
