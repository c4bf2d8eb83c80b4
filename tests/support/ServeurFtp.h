#pragma once
// A local FTP server for tests: Debian's pyftpdlib on a free port of 127.0.0.1
// over one folder, with one user; with a certificate it speaks explicit TLS
// and refuses a login in clear. Stopped (or killed mid-transfer) on demand.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/CertificatTest.h"

#include "tests/support/ProcessusServeur.h"

namespace ostrel_test {

struct OptionsServeurFtp {
  std::string utilisateur = "anna";
  std::string mot_de_passe = "secret";
  const CertificatTest* tls = nullptr;  // explicit TLS, required for the login
  long debit_max = 0;                   // bytes per second of a data connection, 0: no limit
  bool refuse_size = false;             // answers 550 to SIZE
  bool refuse_port = false;             // answers 500 to PORT and EPRT (passive only)
  bool liste_muette = false;            // never answers LIST
};

class ServeurFtp {
 public:
  explicit ServeurFtp(const std::filesystem::path& racine, OptionsServeurFtp o = {}) : options_(o) {
    static const char* script = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
racine, user, pw, cert, key, debit, size, port, muette = sys.argv[1:10]
auth = DummyAuthorizer()
auth.add_user(user, pw, racine, perm="elradfmwMT")
if cert:
    from pyftpdlib.handlers import TLS_FTPHandler
    class H(TLS_FTPHandler):
        pass
    H.certfile = cert
    H.keyfile = key
    H.tls_control_required = True
    H.tls_data_required = True
else:
    class H(FTPHandler):
        pass
H.authorizer = auth
if size == "1":
    H.ftp_SIZE = lambda self, path: self.respond("550 SIZE not allowed.")
if port == "1":
    H.ftp_PORT = lambda self, line: self.respond("500 Active mode refused.")
    H.ftp_EPRT = lambda self, line: self.respond("500 Active mode refused.")
if muette == "1":
    H.ftp_LIST = lambda self, path: None
H.permit_foreign_addresses = True
if int(debit) > 0:
    class D(ThrottledDTPHandler):
        pass
    D.read_limit = int(debit)
    D.write_limit = int(debit)
    H.dtp_handler = D
import logging
logging.disable(logging.CRITICAL)
srv = FTPServer(("127.0.0.1", 0), H)
print(srv.socket.getsockname()[1], flush=True)
srv.serve_forever()
)PY";
    const std::string cert = o.tls ? o.tls->certificat.string() : "";
    const std::string cle = o.tls ? o.tls->cle.string() : "";
    port_ = std::atoi(serveur_.demarre({"/usr/bin/python3", "-u", "-c", script, racine.string(), o.utilisateur,
                                        o.mot_de_passe, cert, cle, std::to_string(o.debit_max),
                                        o.refuse_size ? "1" : "0", o.refuse_port ? "1" : "0",
                                        o.liste_muette ? "1" : "0"})
                          .c_str());
  }
  ~ServeurFtp() { arrete(); }
  ServeurFtp(const ServeurFtp&) = delete;
  ServeurFtp& operator=(const ServeurFtp&) = delete;

  // Kills the server at once: open connections drop.
  void arrete() { serveur_.arrete(SIGKILL); }

  bool pret() const { return port_ > 0; }
  int port() const { return port_; }
  // The server entry as a user types it; "ftp://" is the consent to a login in
  // clear, which the plain server needs.
  std::string entree() const {
    return (options_.tls ? "" : "ftp://") + std::string("127.0.0.1:") + std::to_string(port_);
  }
  const std::string& utilisateur() const { return options_.utilisateur; }
  const std::string& mot_de_passe() const { return options_.mot_de_passe; }

 private:
  OptionsServeurFtp options_;
  ProcessusServeur serveur_;
  int port_ = 0;
};

}  // namespace ostrel_test
