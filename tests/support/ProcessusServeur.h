#pragma once
// Starts, reads the port of, and stops the loopback servers of the tests
// (HTTP, SMTP, FTP): Debian's python3 started without a shell, its output on a
// pipe whose first line says where it listens, its errors in a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace ostrel_test {

class ProcessusServeur {
 public:
  ProcessusServeur() = default;
  ~ProcessusServeur() { arrete(); }
  ProcessusServeur(const ProcessusServeur&) = delete;
  ProcessusServeur& operator=(const ProcessusServeur&) = delete;

  // Starts `args` and returns the first line it writes: "" when it could not start.
  std::string demarre(const std::vector<std::string>& args, const std::string& erreurs = "/dev/null") {
    std::vector<std::string> copie = args;
    std::vector<char*> argv;
    for (auto& a : copie) argv.push_back(a.data());
    argv.push_back(nullptr);
    int tube[2];
    if (::pipe(tube) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    std::string premiere;
    if (FILE* sortie = ::fdopen(tube[0], "r")) {
      char ligne[512];
      if (std::fgets(ligne, sizeof ligne, sortie)) premiere = ligne;
      std::fclose(sortie);
    } else {
      ::close(tube[0]);
    }
    return premiere;
  }

  // SIGTERM lets the server end cleanly; SIGKILL drops its connections at once.
  void arrete(int signal = SIGTERM) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    int etat = 0;
    ::waitpid(pid_, &etat, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace ostrel_test
