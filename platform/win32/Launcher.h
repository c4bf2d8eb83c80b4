#pragma once
// What starts a program: the real one spawns a process, tests record the calls.
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/Export.h"

namespace win32 {

class WIN32_API Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts argv[0] (a native path or a name looked up on PATH) with the rest as
  // its arguments, in `workingDir` (the current folder when empty), without
  // waiting for it. False when it could not be started.
  virtual bool Start(const std::vector<std::string>& argv, const std::string& workingDir) = 0;
  // As Start; `ended` is given the program's exit status once it has ended
  // (128 + the signal when one ended it), from any thread.
  virtual bool StartWatched(const std::vector<std::string>& argv, const std::string& workingDir,
                            std::function<void(int status)> ended) {
    return Start(argv, workingDir);
  }
};

}  // namespace win32
