// Uploads and downloads a set of files (500 MB by default, in files of several
// sizes) to a loopback pyftpdlib server through TIdFTP, and the same files with
// `curl -T` and `curl -O`, printing the times and our time over curl's. Each side
// runs three times, the best is kept; every run must succeed (curl's status, no
// exception) and leave every file byte for byte where it was sent. "Transférer
// tout" adds its pause of 100 ms after each file on top of this.
//   ftp_bench [megabytes=500]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/net/IdFTP.h"
#include "bench/OutilsBench.h"
#include "tests/support/ServeurFtp.h"

namespace fs = std::filesystem;

namespace {

double chrono(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Whether `a` and `b` hold the same bytes.
bool memes_octets(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  std::vector<char> ba(1 << 20), bb(1 << 20);
  while (fa && fb) {
    fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
    fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
    if (fa.gcount() != fb.gcount() || std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(fa.gcount())) != 0)
      return false;
  }
  return true;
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

  // Each run starts from an empty server folder (uploads) or an empty local one (downloads).
  auto vide = [](const fs::path& d) {
    fs::remove_all(d);
    fs::create_directories(d);
  };
  auto verifie = [&](const fs::path& depuis, const fs::path& vers, const char* quoi) {
    for (const auto& n : noms) bench::Require(memes_octets(depuis / n, vers / n), std::string(quoi) + ": " + n);
  };
  net::TIdFTP ftp;
  ftp.Host = s.entree();
  ftp.Username = s.utilisateur();
  ftp.Password = s.mot_de_passe();
  double envoi = 1e30, reception = 1e30, envoi_curl = 1e30, reception_curl = 1e30;
  for (int tour = 0; tour < 3; ++tour) {
    for (const auto& n : noms) fs::remove(serveur / n);
    try {
      ftp.Connect();
      envoi = std::min(envoi, chrono([&] {
        for (const auto& n : noms) ftp.Put((local / n).string(), n);
      }));
      verifie(local, serveur, "TIdFTP upload");
      vide(retour);
      reception = std::min(reception, chrono([&] {
        for (const auto& n : noms) ftp.Get(n, (retour / n).string());
      }));
      verifie(serveur, retour, "TIdFTP download");
      ftp.Quit();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "TIdFTP failed: %s\n", e.what());
      return 1;
    }
  }
  // curl in active mode as ours, one process for all the files so that it
  // keeps its connection, as ours does.
  for (int tour = 0; tour < 3; ++tour) {
    for (const auto& n : noms) fs::remove(serveur / n);
    int etat = 0;
    envoi_curl = std::min(envoi_curl, chrono([&] {
      std::vector<std::string> a{"curl", "-s", "-S", "-P", "-", "-u", compte};
      for (const auto& n : noms) {
        a.push_back("-T");
        a.push_back((local / n).string());
        a.push_back(base);
      }
      etat = lance(a);
    }));
    bench::Require(etat == 0, "curl -T ended with " + std::to_string(etat));
    verifie(local, serveur, "curl upload");
    vide(retour_curl);
    reception_curl = std::min(reception_curl, chrono([&] {
      std::vector<std::string> a{"curl", "-s", "-S", "-P", "-", "-u", compte};
      for (const auto& n : noms) {
        a.push_back("-o");
        a.push_back((retour_curl / n).string());
        a.push_back(base + n);
      }
      etat = lance(a);
    }));
    bench::Require(etat == 0, "curl -O ended with " + std::to_string(etat));
    verifie(serveur, retour_curl, "curl download");
  }

  std::printf("%zu files, %ld MB; best of three runs of each side, every file compared\n", noms.size(), megaoctets);
  bench::Compare("FTP upload to a loopback server", "curl -T", envoi_curl, "TIdFTP Put", envoi, 1.1);
  bench::Compare("FTP download from a loopback server", "curl -O", reception_curl, "TIdFTP Get", reception, 1.1);
  std::printf("\"Transférer tout\" and \"Recevoir tout\" add their pause of 100 ms after each file: %.1f s for "
              "these %zu files\n",
              0.1 * static_cast<double>(noms.size()), noms.size());
  fs::remove_all(racine);
  return 0;
}
