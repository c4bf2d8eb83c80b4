// The real start of the built `ostrel` on a program folder with full stores (an
// 18 MB history): from exec until its main window is on the screen and the loop
// idle (OSTREL_FIN_AU_REPOS ends it there and has it note the time of that
// moment; the process's own end comes after), beside a minimal window program on
// the same display and a plain read() of the same stores. Then the close hook
// beside a plain read() and write() of the stores. The two starts are taken in
// turn, fifteen each, and compared by their medians: the best of a few starts
// depends on one lucky start of either program. The close is the best of five.
// Run it on a display (on-display build/bin/startup_bench); without one, Qt's
// offscreen platform stands in and it says so.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/OutilsBench.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace ostrel;
using horloge = std::chrono::steady_clock;

constexpr int kLancements = 15;

namespace {

double ms_depuis(horloge::time_point t0) {
  return std::chrono::duration<double, std::milli>(horloge::now() - t0).count();
}

std::vector<fs::path> stores() {
  std::vector<fs::path> v;
  for (const char* n : {"historique.inf", "collection.inf", "clients.inf", "prog.inf", "stat7.fig"})
    if (fs::exists(n)) v.emplace_back(n);
  return v;
}

// Each store read whole with one read(), and written to a copy with one write()
// when `ecrit`: the least a program that loads and saves them pays.
double lecture_brute(bool ecrit) {
  const auto t0 = horloge::now();
  std::vector<char> octets;
  for (const fs::path& p : stores()) {
    const int in = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    bench::Require(in >= 0, "open " + p.string());
    octets.resize(fs::file_size(p));
    std::size_t lu = 0;
    while (lu < octets.size()) {
      const ssize_t n = ::read(in, octets.data() + lu, octets.size() - lu);
      bench::Require(n > 0, "read " + p.string());
      lu += static_cast<std::size_t>(n);
    }
    ::close(in);
    if (!ecrit) continue;
    const std::string copie = p.string() + ".copie";
    const int out = ::open(copie.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bench::Require(out >= 0 && ::write(out, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size()),
                   "write " + copie);
    ::close(out);
  }
  return ms_depuis(t0);
}

// The child that makes the stores: the working lists filled to their limits and
// written by a first close. Then the close hook timed alone, each time on a
// fresh main window; the best goes to `resultat`.
int genere(const fs::path& dossier, const fs::path& resultat) {
  fs::current_path(dossier);
  Application->Initialize();
  for (int k = 1; k < 100; ++k) {
    adresses_destinataires[k] = "client" + std::to_string(k) + "@example.org";
    societes_destinataires[k] = "Maison " + std::to_string(k);
  }
  for (int k = 1; k < 15; ++k) projets_recents[k] = "/tmp/projet_" + std::to_string(k) + ".bmp";
  for (int k = 1; k <= 15; ++k) {
    serveurs_ftp[k] = "ftp" + std::to_string(k) + ".example.org";
    utilisateurs_ftp[k] = "user" + std::to_string(k);
  }
  for (int i = 0; i < 99; ++i) {
    liste_historique.destinataires_envoi[i] = "client@example.org";
    liste_historique.noms_envoi[i] = "Maison";
    liste_historique.dates_envoi[i] = "21/12/2026";
    liste_historique.objets_envoi[i] = "Collection";
    liste_historique.corps_envoi[i] = std::string(259, 'x');
    for (int j = 0; j < 260; ++j) liste_historique.pieces_envoi[i][j] = "photo_" + std::to_string(j) + ".jpg";
  }
  {
    TForm1 f(Application);
    TCloseAction a = caFree;
    f.FormClose(&f, a);
  }
  double fermeture = 1e30;
  for (int i = 0; i < 5; ++i) {
    // Each window starts from the state a fresh process has.
    reinitialise_globales();
    reinitialise_etat_fenetre();
    fs::current_path(dossier);
    auto* f = new TForm1(Application);
    // A session's change in each store, so that the close writes them all (a
    // store holding the same bytes is not written again).
    liste_historique.objets_envoi[0] = "Collection " + std::to_string(i);
    projets_recents[1] = "/tmp/projet_" + std::to_string(i) + ".bmp";
    programmes_appeles[0] = "/usr/bin/programme" + std::to_string(i);
    adresses_destinataires[1] = "client" + std::to_string(i) + "@example.org";
    const auto t0 = horloge::now();
    TCloseAction a = caFree;
    f->FormClose(f, a);
    fermeture = std::min(fermeture, ms_depuis(t0));
    delete f;
  }
  std::ofstream(resultat) << fermeture << "\n";
  std::fflush(nullptr);
  std::_Exit(0);
}

// Runs `programme` in `dossier` and waits for it (at most 60 s): its wall time in
// ms, or a negative figure when it failed or hung. `depart` gets the moment of
// the exec's call.
double lance(const std::string& programme, const std::vector<std::string>& arguments, const fs::path& dossier,
             const std::vector<std::string>& environnement, horloge::time_point* depart = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), environnement.begin(), environnement.end());
  std::vector<char*> envp, argv{const_cast<char*>(programme.c_str())};
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const fs::path avant = fs::current_path();
  fs::current_path(dossier);
  const auto t0 = horloge::now();
  if (depart) *depart = t0;
  pid_t pid = 0;
  const int r = posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv.data(), envp.data());
  fs::current_path(avant);
  if (r != 0) return -1;
  int etat = 0;
  for (;;) {
    const pid_t w = ::waitpid(pid, &etat, WNOHANG);
    if (w == pid) break;
    if (ms_depuis(t0) > 60000) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &etat, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms = ms_depuis(t0);
  return WIFEXITED(etat) && WEXITSTATUS(etat) == 0 ? ms : -1;
}

// One start: until the loop is idle (the moment the program noted) and until the
// process has ended, in ms from the exec's call.
struct Depart {
  double repos, fin;
};

Depart demarre(const std::string& programme, const fs::path& dossier, std::vector<std::string> environnement,
               const fs::path& note) {
  fs::remove(note);
  environnement.push_back("OSTREL_FIN_AU_REPOS=" + note.string());
  horloge::time_point t0;
  const double fin = lance(programme, {}, dossier, environnement, &t0);
  bench::Require(fin >= 0, programme + (fin == -2 ? " did not become idle within 60 s" : " failed"));
  long long ns = 0;
  bench::Require(static_cast<bool>(std::ifstream(note) >> ns), programme + " noted no idle moment");
  // steady_clock is CLOCK_MONOTONIC, the clock the program noted its moment on.
  const double repos = (ns - std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count()) / 1e6;
  bench::Require(repos > 0 && repos <= fin, programme + " noted an idle moment outside its run");
  return {repos, fin};
}

struct Departs {
  std::vector<double> fenetre, ostrel, fin_fenetre, fin_ostrel;
};

// The two programs started in turn, so that a change in the machine's state
// during the bench falls on both alike.
Departs lancements_alternes(const std::string& minimale, const std::string& ostrel, const fs::path& dossier,
                            const std::vector<std::string>& environnement, const fs::path& note) {
  Departs d;
  for (int i = 0; i < kLancements; ++i) {
    const Depart m = demarre(minimale, dossier, environnement, note);
    const Depart o = demarre(ostrel, dossier, environnement, note);
    d.fenetre.push_back(m.repos);
    d.fin_fenetre.push_back(m.fin);
    d.ostrel.push_back(o.repos);
    d.fin_ostrel.push_back(o.fin);
  }
  return d;
}

double meilleur(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--genere") == 0) return genere(argv[2], argv[3]);
  const bool ecran = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // On a display the programs must draw on it: a QT_QPA_PLATFORM left in the shell
  // (offscreen, say) would time a start that shows nothing, three times faster.
  if (ecran)
    unsetenv("QT_QPA_PLATFORM");
  else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path racine = fs::temp_directory_path() / ("ostrel_startup_bench_" + std::to_string(getpid()));
  const fs::path dossier = racine / "Ostrel";
  fs::create_directories(dossier);
  const std::vector<std::string> env = {"HOME=" + racine.string(), "XDG_CONFIG_HOME=" + (racine / "config").string(),
                                        "XDG_DATA_HOME=" + (racine / "data").string(),
                                        "XDG_CACHE_HOME=" + (racine / "cache").string(),
                                        "XDG_RUNTIME_DIR=" + (racine / "run").string()};
  fs::create_directories(racine / "run");
  fs::permissions(racine / "run", fs::perms::owner_all);
  const fs::path resultat = racine / "fermeture.txt";
  const std::string soi = fs::read_symlink("/proc/self/exe").string();
  const std::vector<std::string> env_genere = {"QT_QPA_PLATFORM=offscreen", env[0], env[1], env[2], env[3], env[4]};
  bench::Require(lance(soi, {"--genere", dossier.string(), resultat.string()}, dossier, env_genere) >= 0,
                 "the stores could not be made");
  double fermeture = 0;
  bench::Require(static_cast<bool>(std::ifstream(resultat) >> fermeture), "the close was not timed");
  fs::current_path(dossier);
  std::uintmax_t octets = 0;
  for (const fs::path& p : stores()) octets += fs::file_size(p);
  bench::Require(fs::exists("historique.inf") && octets > 10'000'000, "the stores are not full");

  const std::string bin = fs::path(soi).parent_path().string();
  const std::string ostrel = bin + "/ostrel", minimale = bin + "/fenetre_minimale";
  bench::Require(fs::exists(ostrel) && fs::exists(minimale), "ostrel and fenetre_minimale are built beside the bench");
  const Departs departs = lancements_alternes(minimale, ostrel, dossier, env, racine / "repos.txt");
  const double depart_fenetre = mediane(departs.fenetre), depart_ostrel = mediane(departs.ostrel);
  double lecture = 1e30, lecture_ecriture = 1e30;
  for (int i = 0; i < 5; ++i) {
    lecture = std::min(lecture, lecture_brute(false));
    lecture_ecriture = std::min(lecture_ecriture, lecture_brute(true));
  }

  std::printf("stores %.1f MB; %s; median of %d runs each, the two programs in turn\n", octets / 1e6,
              ecran ? "on the display" : "no display: Qt's offscreen platform", kLancements);
  std::printf("  a minimal window shown and idle: %.1f ms (best %.1f; its process ended at %.1f); read() of the "
              "stores: %.1f ms\n",
              depart_fenetre, meilleur(departs.fenetre), mediane(departs.fin_fenetre), lecture);
  std::printf("  ostrel shown and idle: %.1f ms (best %.1f; its process ended at %.1f)\n", depart_ostrel,
              meilleur(departs.ostrel), mediane(departs.fin_ostrel));
  bench::Compare("real start of ostrel until its main window is shown and the loop idle",
                 "a minimal window program + read() of the stores", depart_fenetre + lecture, "ostrel", depart_ostrel,
                 2.0, "ms");
  bench::Compare("close hook (the stores written)", "read() and write() of the same stores", lecture_ecriture,
                 "FormClose", fermeture, 0, "ms");
  std::error_code ec;
  fs::current_path("/");
  fs::remove_all(racine, ec);
  return 0;
}
