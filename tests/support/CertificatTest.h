#pragma once
// A self-signed certificate for the loopback TLS servers of the tests, made at
// test time with openssl (never committed): CN localhost, with 127.0.0.1 and
// localhost as subject names, so that the client's host check passes.
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>

#include <filesystem>
#include <fstream>
#include <vector>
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

// A company's own authority and a server certificate it signed (CN localhost,
// with 127.0.0.1 and localhost as subject names): what a user trusts through
// the CA setting. `certificat` and `cle` go to the server, `autorite` to the client.
struct AutoriteTest {
  std::filesystem::path autorite, certificat, cle;
  bool valide = false;
};

inline bool lance_openssl(const std::vector<std::string>& arguments) {
  std::vector<std::string> a = {"/usr/bin/openssl"};
  a.insert(a.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& x : a) argv.push_back(x.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  bool ok = false;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ok = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return ok;
}

inline AutoriteTest cree_autorite_test(const std::filesystem::path& dossier) {
  AutoriteTest c{dossier / "autorite.pem", dossier / "serveur.pem", dossier / "serveur.key", false};
  const std::string cle_autorite = (dossier / "autorite.key").string(), demande = (dossier / "serveur.csr").string();
  const std::string extensions = (dossier / "serveur.ext").string();
  { std::ofstream(extensions) << "subjectAltName=DNS:localhost,IP:127.0.0.1\n"; }
  c.valide = lance_openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", cle_autorite, "-out",
                            c.autorite.string(), "-days", "2", "-subj", "/CN=Autorite de l'atelier",
                            "-addext", "basicConstraints=critical,CA:TRUE",
                            "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
             lance_openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", c.cle.string(), "-out", demande,
                            "-subj", "/CN=localhost"}) &&
             lance_openssl({"x509", "-req", "-in", demande, "-CA", c.autorite.string(), "-CAkey", cle_autorite,
                            "-CAcreateserial", "-out", c.certificat.string(), "-days", "2", "-extfile",
                            extensions});
  return c;
}

}  // namespace ostrel_test
