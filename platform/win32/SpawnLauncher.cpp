#include "platform/win32/SpawnLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/win32/Launch.h"

extern char** environ;

namespace win32 {

bool SpawnLauncher::Start(const std::vector<std::string>& argv, const std::string& workingDir) {
  ReapChildren();
  pid_t pid = 0;
  if (!Spawn(argv, workingDir, pid)) return false;
  children_.push_back(pid);
  return true;
}

bool SpawnLauncher::StartWatched(const std::vector<std::string>& argv, const std::string& workingDir,
                                 std::function<void(int)> ended) {
  ReapChildren();
  pid_t pid = 0;
  if (!Spawn(argv, workingDir, pid)) return false;
  std::thread([pid, ended = std::move(ended)] {
    int status = 0;
    pid_t r;
    do r = ::waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);
    if (r != pid || !ended) return;
    ended(WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 0);
  }).detach();
  return true;
}

bool SpawnLauncher::Spawn(const std::vector<std::string>& argv, const std::string& workingDir, pid_t& pid) {
  if (argv.empty() || argv[0].empty()) return false;

  // A bare name is found on the PATH's absolute folders here, not after the
  // change into `workingDir`, which may be a folder of received files.
  const std::string program = argv[0].find('/') == std::string::npos ? FindOnPath(argv[0]) : argv[0];
  if (program.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  args.push_back(const_cast<char*>(program.c_str()));
  for (std::size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

  // The child gets a clean signal state and a process group of its own, so it
  // outlives us and our terminal's signals.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  const int rc = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0;
}

std::size_t SpawnLauncher::ReapChildren() {
  std::vector<pid_t> running;
  for (pid_t pid : children_) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == 0) running.push_back(pid);  // r == pid: collected; -1: not ours any more
  }
  children_.swap(running);
  return children_.size();
}

}  // namespace win32
