#pragma once
// A self-signed certificate for the loopback TLS servers of the tests, made at
// test time with openssl (never committed): CN localhost, with 127.0.0.1 and
// localhost as subject names, so that the client's host check passes.
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace ostrel_test {

struct CertificatTest {
  std::filesystem::path certificat;  // PEM, also the trust anchor the client is given
  std::filesystem::path cle;         // PEM, unencrypted
  bool valide = false;
};

inline CertificatTest cree_certificat_test(const std::filesystem::path& dossier) {
  CertificatTest c{dossier / "cert.pem", dossier / "key.pem", false};
  const std::string cert = c.certificat.string(), cle = c.cle.string();
  const char* argv[] = {"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                        "-keyout", cle.c_str(), "-out", cert.c_str(), "-days", "2",
                        "-subj", "/CN=localhost",
                        "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    c.valide = WIFEXITED(etat) && WEXITSTATUS(etat) == 0 && std::filesystem::exists(c.certificat);
  }
  posix_spawn_file_actions_destroy(&actions);
  return c;
}

}  // namespace ostrel_test
