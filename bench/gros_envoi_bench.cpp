// The large-volume window's Construire on a 40 MB selection of photos and
// incompressible files at the 5 MB limit, beside packing the same files once
// into one archive with the ZIP kit; then the same with the JPEG re-encoding
// on, beside re-encoding each photo once and packing once.
//   gros_envoi_bench [MB=40]
#include <stdlib.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/OutilsBench.h"
#include "mail/RecodageJpeg.h"
#include "mail/TForm10.h"
#include "platform/vcl/Vcl.h"
#include "platform/zipkit/Zip.h"
#include "shell/Globales.h"

namespace fs = std::filesystem;
using namespace ostrel;
using bench::Photo;

namespace {

void Write(const fs::path& p, const std::vector<std::uint8_t>& data) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Packing the work folder's files once: one archive, each file added once,
// after re-encoding the photos when `qualite` is above 0.
bool PackOnce(const std::string& temp, const std::string& archive, const std::string& scratch, int qualite) {
  zipkit::HZIP z = zipkit::cree_zip(archive);
  if (!z) return false;
  for (const auto& e : fs::directory_iterator(temp)) {
    if (!e.is_regular_file()) continue;
    const std::string nom = e.path().filename().string();
    std::string source = e.path().string();
    if (qualite > 0 && nom_a_recoder(nom)) {
      if (!recode_jpeg(source, scratch, qualite)) return false;
      source = scratch;
    }
    if (zipkit::ajoute_fichier_zip(z, nom, source) != zipkit::ZR_OK) return false;
  }
  return zipkit::ferme_zip_ecriture(z) == zipkit::ZR_OK;
}

// The best of fifteen runs of each, the two taken in turn run by run: the machine's
// slower spells (of a second or more here) fall on both alike.
std::pair<double, double> BestInTurn(const std::function<void()>& prepare_a, const std::function<bool()>& a,
                                     const std::function<void()>& prepare_b, const std::function<bool()>& b) {
  const std::vector<double> best = bench::BestInTurn({{prepare_a, a}, {prepare_b, b}}, 15);
  return {best[0], best[1]};
}

}  // namespace

int main(int argc, char** argv) {
  const int mo = argc > 1 ? std::atoi(argv[1]) : 40;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gros-envoi-bench-XXXXXX";
  const fs::path root = ::mkdtemp(pattern.data());
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  const fs::path programme = root / "programme";
  const fs::path pieces = root / "pieces";
  fs::create_directories(programme);
  fs::create_directories(pieces);
  Application->Initialize();
  dossier_installation = programme.string();
  limite_pieces_jointes = 0;

  // Half photos (of about 1.5 MB), half incompressible files of 1.5 MB.
  const std::uintmax_t voulu = static_cast<std::uintmax_t>(mo) * 1000 * 1000;
  std::vector<std::vector<std::uint8_t>> photos;
  for (unsigned s = 0; s < 4; ++s) photos.push_back(Photo(2400, 1800, s));
  std::mt19937_64 random(11);
  std::uintmax_t total = 0;
  int n_photos = 0, n_autres = 0;
  std::vector<std::string> fichiers;
  for (int i = 0; total < voulu; ++i) {
    char nom[32];
    if (i % 2 == 0) {
      std::snprintf(nom, sizeof nom, "IMG_%04d.jpg", i);
      const auto& data = photos[static_cast<std::size_t>(i / 2) % photos.size()];
      Write(pieces / nom, data);
      total += data.size();
      ++n_photos;
    } else {
      std::snprintf(nom, sizeof nom, "DATA_%04d.bin", i);
      std::vector<std::uint8_t> data(1500 * 1000);
      for (auto& o : data) o = static_cast<std::uint8_t>(random());
      Write(pieces / nom, data);
      total += data.size();
      ++n_autres;
    }
    fichiers.push_back((pieces / nom).string());
  }
  std::printf("%d photos and %d incompressible files: %.1f MB, limit 5 MB\n", n_photos, n_autres, total / 1e6);

  TForm10 fenetre(nullptr);
  fenetre.fichiers_envoi = fichiers;
  if (!fenetre.estime_envoi()) {
    std::fprintf(stderr, "the work folder could not be filled\n");
    return 1;
  }
  const std::string temp = fenetre.dossier_envoi();
  const std::string une_fois = (root / "une_fois.zip").string();
  const std::string brouillon = (root / "prov.jpg").string();

  int paquets = 0;
  // Each side starts without its output of the previous run, as the anchor removes its
  // archive before it is timed: a first build after the work folder is filled (which
  // empties the packages' folder) deletes no package either.
  auto sans_paquets = [&] {
    for (const auto& e : fs::directory_iterator(fenetre.dossier_liste_archives())) fs::remove(e.path());
  };
  auto construit = [&] {
    fenetre.SpeedButton138Click(nullptr);
    paquets = fenetre.nombre_paquets;
    return paquets > 0;
  };
  // The packages as built: every file once among them, every CRC right.
  auto verifie = [&] {
    std::size_t entrees = 0;
    for (int p = 1; p <= paquets; ++p) {
      const std::string chemin = fenetre.dossier_liste_archives() + "/document_" + std::to_string(p) + ".zip";
      zipkit::HZIP z = zipkit::ouvre_zip_lecture(chemin);
      bench::Require(z != nullptr, chemin + " opens");
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(z, -1, &e);
      for (int i = 0; i < e.index; ++i)
        bench::Require(zipkit::controle_entree_zip(z, i) == zipkit::ZR_OK, "a CRC of " + chemin);
      entrees += static_cast<std::size_t>(e.index);
      zipkit::ferme_zip_lecture(z);
    }
    bench::Require(entrees == fichiers.size(), "the packages hold every file once");
  };
  const auto [construire, kit] = BestInTurn(sans_paquets, construit, [&] { fs::remove(une_fois); },
                                            [&] { return PackOnce(temp, une_fois, brouillon, 0); });
  verifie();
  bench::Compare("large-volume packages (Construire, " + std::to_string(paquets) + " packages)",
                 "the same files packed once by the ZIP kit", kit, "Construire", construire, 1.2);

  // Re-encoding on at " JPG (60%)": each photo re-encoded once in both.
  fenetre.CheckBox11->SetChecked(true);
  fenetre.reconstruction_demandee = 0;  // the work folder is as it was filled
  const int qualite = qualite_jpeg(fenetre.ComboBox14->ItemIndex());
  const auto [construire_jpeg, kit_jpeg] = BestInTurn(sans_paquets, construit, [&] { fs::remove(une_fois); },
                                                      [&] { return PackOnce(temp, une_fois, brouillon, qualite); });
  verifie();
  bench::Compare("large-volume packages with re-encoding at quality " + std::to_string(qualite),
                 "each photo re-encoded once and the files packed once", kit_jpeg, "Construire", construire_jpeg, 1.2);

  fs::remove_all(root);
  return 0;
}
