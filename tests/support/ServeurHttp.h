#pragma once
// A local web server for tests (the help pages): Debian's python3 http.server on a
// free port of 127.0.0.1, serving one folder; stopped when it goes.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

extern char** environ;

namespace ostrel_test {

class ServeurHttp {
 public:
  explicit ServeurHttp(const std::filesystem::path& racine) {
    int tube[2];
    if (::pipe(tube) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string dossier = racine.string();
    const char* argv[] = {"/usr/bin/python3", "-u", "-m", "http.server", "0", "--bind",
                          "127.0.0.1", "--directory", dossier.c_str(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
    if (FILE* sortie = ::fdopen(tube[0], "r")) {
      char ligne[512];
      if (std::fgets(ligne, sizeof ligne, sortie)) {
        const std::string l = ligne;
        const auto at = l.find(" port ");
        if (at != std::string::npos) port_ = std::stoi(l.substr(at + 6));
      }
      std::fclose(sortie);
    } else {
      ::close(tube[0]);
    }
  }
  ~ServeurHttp() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int etat = 0;
    ::waitpid(pid_, &etat, 0);
  }
  ServeurHttp(const ServeurHttp&) = delete;
  ServeurHttp& operator=(const ServeurHttp&) = delete;

  int port() const { return port_; }
  std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }

  // A port of 127.0.0.1 where nothing listens.
  static int port_libre() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
    ::close(s);
    return port;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace ostrel_test
