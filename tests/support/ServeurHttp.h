#pragma once
// A local web server for tests (the help pages): Debian's python3 http.server on a
// free port of 127.0.0.1, serving one folder; stopped when it goes.
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/ProcessusServeur.h"

namespace ostrel_test {

class ServeurHttp {
 public:
  explicit ServeurHttp(const std::filesystem::path& racine) {
    // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
    const std::string l = serveur_.demarre(
        {"/usr/bin/python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", racine.string()});
    const auto at = l.find(" port ");
    if (at != std::string::npos) port_ = std::stoi(l.substr(at + 6));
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
  ProcessusServeur serveur_;
  int port_ = 0;
};

}  // namespace ostrel_test
