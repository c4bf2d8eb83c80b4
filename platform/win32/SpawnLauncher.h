#pragma once
// Starts programs with posix_spawnp: an argument vector, never a shell.
#include <sys/types.h>

#include <vector>

#include "platform/win32/Export.h"
#include "platform/win32/Launcher.h"

namespace win32 {

class WIN32_API SpawnLauncher : public Launcher {
 public:
  bool Start(const std::vector<std::string>& argv, const std::string& workingDir) override;
  // The child is waited for by a thread of its own, which tells `ended`.
  bool StartWatched(const std::vector<std::string>& argv, const std::string& workingDir,
                    std::function<void(int)> ended) override;

  // Collects the children that have ended (also done at every Start), so none
  // stays a zombie; returns how many are still running.
  std::size_t ReapChildren();

 private:
  bool Spawn(const std::vector<std::string>& argv, const std::string& workingDir, pid_t& pid);
  std::vector<pid_t> children_;
};

}  // namespace win32
