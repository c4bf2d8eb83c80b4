// Start and close of the main window on a program folder with full stores,
// each beside the time of simply reading and writing the same bytes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace fs = std::filesystem;
using namespace ostrel;
using horloge = std::chrono::steady_clock;

namespace {

double ms_depuis(horloge::time_point t0) {
  return std::chrono::duration<double, std::milli>(horloge::now() - t0).count();
}

// Fills the working lists to their limits and lets a first close write them.
void genere_dossier() {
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
  TForm1 f(Application);
  TCloseAction a = caFree;
  f.FormClose(&f, a);
}

std::vector<fs::path> stores() {
  std::vector<fs::path> v;
  for (const char* n : {"historique.inf", "collection.inf", "clients.inf", "prog.inf", "stat7.fig"})
    v.emplace_back(n);
  return v;
}

double lecture_ecriture_brute() {
  const auto t0 = horloge::now();
  for (const fs::path& p : stores()) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> octets((std::istreambuf_iterator<char>(in)), {});
    std::ofstream out(p.string() + ".copie", std::ios::binary);
    out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
  return ms_depuis(t0);
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path dossier = fs::temp_directory_path() / ("ostrel_bench_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (dossier / "data").c_str(), 1);
  fs::current_path(dossier / "");
  Application->Initialize();
  genere_dossier();

  const int tours = 5;
  double demarrage = 0, fermeture = 0, brut = 0;
  for (int i = 0; i < tours; ++i) {
    reinitialise_globales();
    fs::current_path(dossier);
    auto t0 = horloge::now();
    auto* f = new TForm1(Application);
    demarrage += ms_depuis(t0);
    t0 = horloge::now();
    TCloseAction a = caFree;
    f->FormClose(f, a);
    fermeture += ms_depuis(t0);
    delete f;
    fs::current_path(dossier);
    brut += lecture_ecriture_brute();
  }
  demarrage /= tours;
  fermeture /= tours;
  brut /= tours;
  std::printf("start-up until the main window is ready: %8.2f ms\n", demarrage);
  std::printf("close hook (six stores written):        %8.2f ms\n", fermeture);
  std::printf("reading and writing the same bytes:     %8.2f ms\n", brut);
  std::printf("ratio start-up / floor: %.2f   ratio close / floor: %.2f\n", demarrage / brut,
              fermeture / brut);
  fs::remove_all(dossier);
  return 0;
}
