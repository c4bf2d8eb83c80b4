// The thumbnail pass of the content browser over a workbook of 200 photos of
// 4000 x 3000 pixels: the first pass (no thumbnail cache), the second (the
// cache made by the first) and the longest wait of the event loop. The first pass
// is set beside `djpeg -scale 1/8` of the same photos on every core (the decode
// floor, run in turns with the passes) and beside `vipsthumbnail` on every core
// (one process per core); the second beside reading and inflating the 200
// cached PNGs on every core and showing them in 200 picture controls of a
// minimal window. Each pass runs in a process of its own; its memory is what
// the pass adds to the process after the workbook was selected.
#include <spawn.h>
#include <sys/resource.h>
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

#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "bench/OutilsBench.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace ostrel;
using horloge = std::chrono::steady_clock;

namespace {

constexpr int kPhotos = 200;
constexpr int kLargeur = 4000, kHauteur = 3000;

double ms_depuis(horloge::time_point t0) {
  return std::chrono::duration<double, std::milli>(horloge::now() - t0).count();
}

std::string annee() { return std::to_string(win32::Now().year); }

// Gradients, stripes and noise: a picture that compresses like a photo does.
void genere_photo(const fs::path& chemin, int graine) {
  jpeg::RgbImage image;
  image.width = kLargeur;
  image.height = kHauteur;
  image.pixels.resize(static_cast<std::size_t>(kLargeur) * kHauteur * 3);
  std::uint32_t alea = 2463534242u + static_cast<std::uint32_t>(graine) * 7919u;
  for (int y = 0; y < kHauteur; ++y) {
    std::uint8_t* p = image.pixels.data() + static_cast<std::size_t>(y) * kLargeur * 3;
    for (int x = 0; x < kLargeur; ++x) {
      alea ^= alea << 13;
      alea ^= alea >> 17;
      alea ^= alea << 5;
      const int bruit = static_cast<int>(alea & 31) - 16;
      const auto borne = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
      p[3 * x] = borne(x * 255 / kLargeur + bruit);
      p[3 * x + 1] = borne(y * 255 / kHauteur + bruit);
      p[3 * x + 2] = borne(((x / 40 + y / 30 + graine) % 2) * 120 + 60 + bruit);
    }
  }
  if (!jpeg::EncodeFile(chemin.string(), image, 90)) {
    std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
    std::exit(1);
  }
}

// The program folder of the bench: a workbook of 200 photos and one of 50
// holding the same files.
fs::path prepare(const fs::path& racine) {
  const fs::path dossier = racine / "Ostrel";
  const fs::path grand = dossier / "Images" / annee() / "Photos200";
  const fs::path petit = dossier / "Images" / annee() / "Photos050";
  fs::create_directories(grand);
  fs::create_directories(petit);
  int faites = 0;
  for (int i = 0; i < kPhotos; ++i) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "photo%03d.jpg", i);
    if (!fs::exists(grand / nom)) {
      genere_photo(grand / nom, i);
      ++faites;
    }
    if (i < 50 && !fs::exists(petit / nom)) fs::create_hard_link(grand / nom, petit / nom);
  }
  if (faites) std::printf("generated %d photos of %d x %d in %s\n", faites, kLargeur, kHauteur, grand.c_str());
  return dossier;
}

struct Mesure {
  double ms = 0;
  double pic_mo = 0;
  bool ok = false;
};

// Runs argv and waits: its wall time and peak resident memory. A child started
// straight from this process would count this process's own peak in its
// own (the memory is shared until the child's exec), so a small intermediate
// process, freshly executed, starts it and reports.
int mesure(int argc, char** argv) {
  std::vector<char*> args(argv + 3, argv + argc);
  args.push_back(nullptr);
  const auto t0 = horloge::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return 1;
  int etat = 0;
  rusage usage{};
  if (wait4(pid, &etat, 0, &usage) != pid) return 1;
  const bool ok = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  std::ofstream(argv[2]) << ms_depuis(t0) << " " << usage.ru_maxrss << " " << ok << "\n";
  return 0;
}

Mesure lance(const std::vector<std::string>& commande) {
  const fs::path resultat = fs::temp_directory_path() / ("ostrel_mesure_" + std::to_string(getpid()));
  std::vector<std::string> argv = {"/proc/self/exe", "--mesure", resultat.string()};
  argv.insert(argv.end(), commande.begin(), commande.end());
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  Mesure m;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return m;
  int etat = 0;
  if (waitpid(pid, &etat, 0) != pid) return m;
  std::ifstream in(resultat);
  long kilo = 0;
  int ok = 0;
  if (in >> m.ms >> kilo >> ok) {
    m.pic_mo = kilo / 1024.0;
    m.ok = ok != 0;
  }
  fs::remove(resultat);
  return m;
}

bool sur_le_chemin(const std::string& programme) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string liste = path;
  std::size_t debut = 0;
  while (debut <= liste.size()) {
    std::size_t fin = liste.find(':', debut);
    if (fin == std::string::npos) fin = liste.size();
    const fs::path p = fs::path(liste.substr(debut, fin - debut)) / programme;
    if (::access(p.c_str(), X_OK) == 0) return true;
    debut = fin + 1;
  }
  return false;
}

// The child: the main window on the bench folder, the workbook selected, then
// the photo page's refresh (listing and thumbnails) until its last thumbnail
// is placed, timed. A cold pass starts without the thumbnail cache. A timer
// of 5 ms records how late it fires: the longest the event loop went without
// answering during the pass.

int passe(const fs::path& dossier, const std::string& classeur, const fs::path& resultat, bool froid) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (dossier / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dossier / "cache").c_str(), 1);
  if (froid) fs::remove_all(dossier / "cache" / "thumbnails");
  fs::current_path(dossier);
  Application->Initialize();
  auto* f = new TForm1(Application);
  f->attend_vignettes();
  limite_photos = 4;
  const int i = f->ListBox2->Items()->IndexOf(classeur);
  if (i < 0) return 2;
  // The selection lists the workbook only: the timed refresh makes the thumbnails.
  listes_au_rappel[0] = 0;
  f->ListBox2->SetItemIndex(i);
  f->ListBox2Click(nullptr);
  Application->ProcessMessages();
  // What the pass adds: the peak is counted from here.
  std::ofstream("/proc/self/clear_refs") << "5";
  const long avant_ko = bench::StatusKb("VmRSS:");
  constexpr double kTic = 5;
  double retard_max = 0;
  auto dernier = horloge::now();
  TTimer tic(f);
  tic.SetInterval(static_cast<unsigned>(kTic));
  tic.OnTimer = [&](TObject*) {
    const auto maintenant = horloge::now();
    retard_max = std::max(retard_max, std::chrono::duration<double, std::milli>(maintenant - dernier).count() - kTic);
    dernier = maintenant;
  };
  tic.SetEnabled(true);
  const auto t0 = horloge::now();
  dernier = t0;
  f->SpeedButton1305Click(nullptr);
  f->attend_vignettes();
  const double ms = ms_depuis(t0);
  tic.SetEnabled(false);
  const std::size_t vignettes = f->vignettes_photos.size();
  std::ofstream(resultat) << ms << " " << vignettes << " " << retard_max << " "
                          << (bench::StatusKb("VmHWM:") - avant_ko) / 1024.0 << "\n";
  std::fflush(nullptr);
  std::_Exit(vignettes > 0 ? 0 : 3);  // no close: the stores do not matter here
}

Mesure passe_programme(const fs::path& dossier, const char* classeur, bool froid, std::size_t& vignettes,
                       double& retard, double& ajout_mo) {
  const fs::path resultat = dossier / "resultat.txt";
  fs::remove(resultat);
  Mesure m = lance({"/proc/self/exe", "--passe", dossier.string(), classeur, resultat.string(), froid ? "froid" : "chaud"});
  std::ifstream in(resultat);
  double ms = 0;
  vignettes = 0;
  retard = 0;
  if (in >> ms >> vignettes >> retard >> ajout_mo) m.ms = ms;
  else m.ok = false;
  return m;
}

// The photos of `classeur`, one a line, for xargs.
fs::path liste_photos(const fs::path& dossier, const char* classeur, int nombre) {
  const fs::path liste = dossier / "photos.txt";
  std::ofstream out(liste);
  for (int i = 0; i < nombre; ++i) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "photo%03d.jpg", i);
    out << (dossier / "Images" / annee() / classeur / nom).string() << "\n";
  }
  return liste;
}

// `commande` on every photo, one process per core, each given its share.
Mesure sur_chaque_coeur(const fs::path& liste, int nombre, const std::string& commande) {
  const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
  const int part = (nombre + static_cast<int>(coeurs) - 1) / static_cast<int>(coeurs);
  return lance({"/bin/sh", "-c",
                "xargs -P " + std::to_string(coeurs) + " -n " + std::to_string(part) + " " + commande + " < '" +
                    liste.string() + "'"});
}

// The warm pass's anchor, in a process of its own: the cached PNGs read and
// inflated on every core, then shown in 200 picture controls of one window.
int ancre_chaude(const fs::path& cache, const fs::path& resultat) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<std::string> pngs;
  for (const auto& e : fs::recursive_directory_iterator(cache))
    if (e.path().extension() == ".png" && e.path().parent_path().filename() != "fail") pngs.push_back(e.path());
  Application->Initialize();
  auto* fenetre = new TForm(Application);
  fenetre->SetBounds(0, 0, 400, 800);
  auto* boite = new TScrollBox(fenetre);
  boite->SetParent(fenetre);
  boite->SetAlign(alClient);
  fenetre->Show();
  Application->ProcessMessages();
  const auto t0 = horloge::now();
  std::vector<TBitmap> lues(pngs.size());
  std::vector<std::thread> fils;
  const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned k = 0; k < coeurs; ++k)
    fils.emplace_back([&, k] {
      for (std::size_t i = k; i < pngs.size(); i += coeurs) lues[i].LoadFromFile(pngs[i]);
    });
  for (auto& f : fils) f.join();
  const double inflation = ms_depuis(t0);
  int haut = 10;
  for (auto& lue : lues) {
    auto* v = new TImage(fenetre);
    v->SetParent(boite);
    v->SetBounds(10, haut, 170, 250);
    v->SetStretch(true);
    v->Picture()->Bitmap()->Swap(lue);
    haut += 260;
  }
  Application->ProcessMessages();
  boite->Repaint();
  const double ms = ms_depuis(t0);
  std::ofstream(resultat) << ms << " " << pngs.size() << " " << inflation << "\n";
  std::fflush(nullptr);
  std::_Exit(pngs.empty() ? 3 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--passe") == 0)
    return passe(argv[2], argv[3], argv[4], std::strcmp(argv[5], "froid") == 0);
  if (argc >= 4 && std::strcmp(argv[1], "--mesure") == 0) return mesure(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--ancre-chaude") == 0) return ancre_chaude(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "--genere") == 0) {
    prepare(argv[2]);
    return 0;
  }

  const char* place = std::getenv("OSTREL_BENCH_DOSSIER");
  const fs::path racine = place ? fs::path(place) : fs::temp_directory_path() / "ostrel_thumbnails_bench";
  // The photos are made by a process of their own: this one stays small.
  if (!lance({"/proc/self/exe", "--genere", racine.string()}).ok) {
    std::fprintf(stderr, "the photos could not be made in %s\n", racine.c_str());
    return 1;
  }
  const fs::path dossier = racine / "Ostrel";

  std::size_t v50 = 0, v200 = 0, v200c = 0;
  double r50 = 0, r200 = 0, r200c = 0, a50 = 0, a200 = 0, a200c = 0;
  const Mesure p50 = passe_programme(dossier, "Photos050", true, v50, r50, a50);
  // The 200-photo passes: the best of three of each (the machine may be busy),
  // in turns with the decode floor, so that a change in the machine's state
  // during the bench falls on both alike.
  const fs::path liste = liste_photos(dossier, "Photos200", kPhotos);
  const bool avec_djpeg = sur_le_chemin("djpeg");
  double floor = 1e30;
  Mesure p200, p200c;
  p200.ms = p200c.ms = 1e30;
  p200.ok = p200c.ok = true;
  for (int k = 0; k < 3; ++k) {
    std::size_t v = 0;
    double r = 0, a = 0;
    const Mesure froide = passe_programme(dossier, "Photos200", true, v, r, a);
    p200.ok = p200.ok && froide.ok;
    if (froide.ms < p200.ms) p200 = froide, v200 = v, r200 = r, a200 = a;
    const Mesure chaude = passe_programme(dossier, "Photos200", false, v, r, a);
    p200c.ok = p200c.ok && chaude.ok;
    if (chaude.ms < p200c.ms) p200c = chaude, v200c = v, r200c = r, a200c = a;
    if (avec_djpeg) {
      const Mesure m = sur_chaque_coeur(liste, kPhotos, "sh -c 'for f; do djpeg -scale 1/8 -outfile /dev/null \"$f\" || exit 1; done' sh");
      bench::Require(m.ok, "djpeg ran");
      floor = std::min(floor, m.ms);
    }
  }
  bench::Require(p50.ok && p200.ok && p200c.ok, "the thumbnail passes ran");
  bench::Require(v50 == 50 && v200 == kPhotos && v200c == kPhotos, "every photo got its thumbnail");
  std::printf("photos: %d JPEG files of %d x %d, thumbnails drawn into 170 x 250, %u cores; best of three\n", kPhotos, kLargeur,
              kHauteur, std::thread::hardware_concurrency());
  std::printf("first pass (cold cache),  %3zu photos: %9.1f ms, the pass adds %7.1f MB\n", v200, p200.ms, a200);
  std::printf("second pass (warm cache), %3zu photos: %9.1f ms, the pass adds %7.1f MB\n", v200c, p200c.ms, a200c);
  std::printf("first pass (cold cache),  %3zu photos: %9.1f ms, the pass adds %7.1f MB\n", v50, p50.ms, a50);
  std::printf("longest wait of the event loop: first pass %.1f ms, second pass %.1f ms\n", r200, r200c);
  // 170 x 250 pixels of 4 bytes are kept for each thumbnail shown.
  std::printf("growth of what the pass adds from 50 to 200 photos: %.1f MB (150 thumbnails of 170 x 250 hold %.1f MB)\n",
              a200 - a50, (v200 - v50) * 170.0 * 250 * 4 / (1024 * 1024));

  const fs::path resultat = dossier / "ancre.txt";
  fs::remove(resultat);
  double ancre = 1e30, ancre_png = 0;
  for (int k = 0; k < 3; ++k) {
    bench::Require(lance({"/proc/self/exe", "--ancre-chaude", (dossier / "cache" / "thumbnails").string(),
                          resultat.string()}).ok,
                   "the warm anchor ran");
    double ms = 0, png = 0;
    std::size_t n = 0;
    bench::Require(static_cast<bool>(std::ifstream(resultat) >> ms >> n >> png) && n == kPhotos,
                   "the warm anchor read the 200 cached thumbnails");
    if (ms < ancre) ancre = ms, ancre_png = png;
  }
  std::printf("warm anchor: the PNGs inflated in %.1f ms, the 200 controls made and shown in %.1f ms\n", ancre_png,
              ancre - ancre_png);
  bench::Compare("thumbnails, warm cache, 200 photos",
                 "200 cached PNGs inflated on every core, shown in 200 picture controls", ancre, "ostrel", p200c.ms,
                 2.0, "ms");

  if (avec_djpeg) {
    bench::Compare("thumbnails, first pass, 200 photos", "djpeg -scale 1/8 on every core", floor, "ostrel", p200.ms,
                   1.05, "ms");
  } else {
    std::printf("djpeg not found (Debian's libjpeg-turbo-progs): the decode floor is skipped\n");
  }
  if (!sur_le_chemin("vipsthumbnail")) {
    std::printf("vipsthumbnail not found (Debian's libvips-tools): comparison skipped\n");
    return 0;
  }
  const fs::path sortie = dossier / "vips";
  double vips = 1e30, vips_mo = 0;
  for (int k = 0; k < 3; ++k) {
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    const Mesure m = sur_chaque_coeur(liste, kPhotos, "vipsthumbnail -s 200x343 -o '" + (sortie / "%s_t.jpg").string() + "'");
    bench::Require(m.ok && fs::exists(sortie / "photo199_t.jpg"), "vipsthumbnail ran");
    if (m.ms < vips) vips = m.ms, vips_mo = m.pic_mo;
  }
  std::printf("vipsthumbnail on every core: its largest process peaks at %.1f MB\n", vips_mo);
  bench::Compare("thumbnails, first pass, 200 photos", "vipsthumbnail -s 200x343 on every core", vips, "ostrel",
                 p200.ms, 0, "ms");
  return 0;
}
