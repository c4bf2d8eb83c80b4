// Uploads and downloads a set of files (500 MB by default, in files of several
// sizes) to a loopback pyftpdlib server through TIdFTP, and the same files with
// `curl -T` and `curl -O`, printing the times and our time over curl's.
//   ftp_bench [megabytes=500]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/net/IdFTP.h"
#include "tests/support/ServeurFtp.h"

namespace fs = std::filesystem;

namespace {

double chrono(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int lance(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const long megaoctets = argc > 1 ? std::atol(argv[1]) : 500;
  const fs::path racine = fs::temp_directory_path() / ("ftp_bench_" + std::to_string(::getpid()));
  const fs::path serveur = racine / "serveur", local = racine / "local", retour = racine / "retour",
                 retour_curl = racine / "retour_curl";
  for (const auto& d : {serveur, local, retour, retour_curl}) fs::create_directories(d);

  // Files of 100 KB, 2 MB, 20 MB and 100 MB in equal shares of the total.
  const long tailles[] = {100L << 10, 2L << 20, 20L << 20, 100L << 20};
  std::vector<std::string> noms;
  std::mt19937 aleatoire(7);
  std::vector<char> bloc(1 << 20);
  for (auto& c : bloc) c = static_cast<char>(aleatoire());
  for (long taille : tailles) {
    const long part = megaoctets * (1L << 20) / 4;
    for (long fait = 0, k = 0; fait + taille <= part || k == 0; fait += taille, ++k) {
      const std::string nom = "f" + std::to_string(taille) + "_" + std::to_string(k) + ".bin";
      std::ofstream f(local / nom, std::ios::binary);
      for (long reste = taille; reste > 0; reste -= static_cast<long>(bloc.size()))
        f.write(bloc.data(), std::min<long>(reste, static_cast<long>(bloc.size())));
      noms.push_back(nom);
    }
  }

  ostrel_test::ServeurFtp s(serveur);
  if (!s.pret()) {
    std::fprintf(stderr, "the pyftpdlib server did not start\n");
    return 1;
  }
  const std::string base = "ftp://127.0.0.1:" + std::to_string(s.port()) + "/";
  const std::string compte = s.utilisateur() + ":" + s.mot_de_passe();

  net::TIdFTP ftp;
  ftp.Host = s.entree();
  ftp.Username = s.utilisateur();
  ftp.Password = s.mot_de_passe();
  ftp.Connect();
  const double envoi = chrono([&] {
    for (const auto& n : noms) ftp.Put((local / n).string(), n);
  });
  const double reception = chrono([&] {
    for (const auto& n : noms) ftp.Get(n, (retour / n).string());
  });
  ftp.Quit();
  for (const auto& n : noms) fs::remove(serveur / n);

  // curl in active mode as ours, one process for all the files so that it
  // keeps its connection, as ours does.
  const double envoi_curl = chrono([&] {
    std::vector<std::string> a{"curl", "-s", "-P", "-", "-u", compte};
    for (const auto& n : noms) {
      a.push_back("-T");
      a.push_back((local / n).string());
      a.push_back(base);
    }
    lance(a);
  });
  const double reception_curl = chrono([&] {
    std::vector<std::string> a{"curl", "-s", "-P", "-", "-u", compte};
    for (const auto& n : noms) {
      a.push_back("-o");
      a.push_back((retour_curl / n).string());
      a.push_back(base + n);
    }
    lance(a);
  });

  std::printf("%zu files, %ld MB\n", noms.size(), megaoctets);
  std::printf("upload    TIdFTP %.2f s   curl -T %.2f s   ratio %.2f\n", envoi, envoi_curl, envoi / envoi_curl);
  std::printf("download  TIdFTP %.2f s   curl -O %.2f s   ratio %.2f\n", reception, reception_curl,
              reception / reception_curl);
  fs::remove_all(racine);
  return 0;
}
