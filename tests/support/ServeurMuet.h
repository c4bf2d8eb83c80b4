#pragma once
// A server on a free port of 127.0.0.1 that takes connections and never says
// a word, for clients that must give up or be stopped; closed when it goes.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace ostrel_test {

class ServeurMuet {
 public:
  ServeurMuet() {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (ecoute_ >= 0 && ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::listen(ecoute_, 4) == 0 && ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~ServeurMuet() {
    if (ecoute_ >= 0) ::close(ecoute_);
  }
  ServeurMuet(const ServeurMuet&) = delete;
  ServeurMuet& operator=(const ServeurMuet&) = delete;

  // 0 when no port could be had.
  int port() const { return port_; }
  std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int ecoute_ = -1;
  int port_ = 0;
};

}  // namespace ostrel_test
