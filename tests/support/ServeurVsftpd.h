#pragma once
// A second real FTP server for tests: Debian's vsftpd on a free port of
// 127.0.0.1 over one folder, with a private configuration and explicit TLS
// required for the login and the data. pyftpdlib's TLS handler resets the
// TLS data connections libcurl opens; vsftpd, which users meet, does not.
// It runs as the user running the tests (so without a chroot: the client
// starts in the folder, at its absolute path) and takes the anonymous login,
// with every write command allowed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/CertificatTest.h"
#include "tests/support/ServeurHttp.h"

extern char** environ;

namespace ostrel_test {

class ServeurVsftpd {
 public:
  ServeurVsftpd(const std::filesystem::path& racine, const CertificatTest& tls)
      : dossier_(std::filesystem::absolute(racine).string()) {
    port_ = ServeurHttp::port_libre();
    configuration_ = std::filesystem::temp_directory_path() /
                     ("vsftpd_" + std::to_string(::getpid()) + "_" + std::to_string(port_) + ".conf");
    {
      std::ofstream c(configuration_);
      c << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port_
        << "\nbackground=NO\nrun_as_launching_user=YES\nseccomp_sandbox=NO\nisolate=NO\n"
           "isolate_network=NO\nanonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\n"
           "anon_root="
        << dossier_
        << "\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
           "anon_other_write_enable=YES\nanon_world_readable_only=NO\nanon_umask=022\n"
           "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
           "require_ssl_reuse=NO\nrsa_cert_file="
        << tls.certificat.string() << "\nrsa_private_key_file=" << tls.cle.string()
        << "\npasv_enable=YES\npasv_address=127.0.0.1\nport_enable=YES\nconnect_from_port_20=NO\n"
           "xferlog_enable=NO\ndirmessage_enable=NO\n";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A group of its own: the sessions are child processes, stopped with it.
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributs, 0);
    const std::string conf = configuration_.string();
    const char* argv[] = {"/usr/sbin/vsftpd", conf.c_str(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, &attributs, const_cast<char**>(argv), environ) != 0)
      pid_ = -1;
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    pret_ = pid_ > 0 && attend_ecoute();
  }
  ~ServeurVsftpd() {
    arrete();
    std::error_code e;
    std::filesystem::remove(configuration_, e);
  }
  ServeurVsftpd(const ServeurVsftpd&) = delete;
  ServeurVsftpd& operator=(const ServeurVsftpd&) = delete;

  void arrete() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    int etat = 0;
    ::waitpid(pid_, &etat, 0);
    pid_ = -1;
  }

  bool pret() const { return pret_; }
  int port() const { return port_; }
  std::string entree() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string utilisateur() const { return "anonymous"; }
  std::string mot_de_passe() const { return "secret"; }
  // The folder served, as the client names it. The server's "/" is the
  // system's root: a test goes to this folder before it writes anything.
  const std::string& dossier() const { return dossier_; }

 private:
  bool attend_ecoute() const {
    for (int essai = 0; essai < 100; ++essai) {
      const int s = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(port_));
      const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      ::close(s);
      if (ok) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::string dossier_;
  std::filesystem::path configuration_;
  pid_t pid_ = -1;
  int port_ = 0;
  bool pret_ = false;
};

}  // namespace ostrel_test
