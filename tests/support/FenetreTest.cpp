#include "tests/support/FenetreTest.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Paths.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"

namespace fs = std::filesystem;

namespace ostrel_test {

void FenetreTest::SetUp() {
  char modele[] = "/tmp/ostrel-fenetre-XXXXXX";
  ASSERT_NE(::mkdtemp(modele), nullptr);
  racine = modele;
  dossier = racine / "Ostrel";
  fs::create_directories(dossier);
  ::setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (racine / "data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (racine / "cache").c_str(), 1);
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  ostrel::reinitialise_globales();
  ostrel::reinitialise_etat_fenetre();
  regle_horloge(2026, 12, 21, 9, 5);
  win32::SetPausesForTests(true);
  win32::SetLauncherForTests(&lanceur);
}

void FenetreTest::TearDown() {
  fenetre.reset();
  win32::SetLauncherForTests(nullptr);
  win32::SetClockForTests(nullptr);
  (void)::chdir("/");
  std::error_code ec;
  fs::remove_all(racine, ec);
}

void FenetreTest::regle_horloge(int annee, int mois, int jour, int heure, int minute) {
  win32::SetClockForTests(
      [=] { return win32::LocalTime{annee, mois, jour, heure, minute, 0, 0}; });
}

ostrel::TForm1& FenetreTest::demarre() {
  fenetre.reset();
  ostrel::reinitialise_globales();
  ostrel::reinitialise_etat_fenetre();
  EXPECT_EQ(::chdir(dossier.c_str()), 0);
  fenetre = std::make_unique<ostrel::TForm1>(Application);
  fenetre->attend_vignettes();  // the start's thumbnail pass
  return *fenetre;
}

ostrel::TForm1& FenetreTest::demarre(const ostrel::DescriptionEdition& description) {
  fenetre.reset();
  ostrel::reinitialise_globales();
  ostrel::reinitialise_etat_fenetre();
  EXPECT_EQ(::chdir(dossier.c_str()), 0);
  ostrel::applique_stores(description);
  fenetre.reset(ostrel::cree_fenetre_principale(description));
  fenetre->attend_vignettes();
  return *fenetre;
}

void FenetreTest::ferme() {
  fenetre->Close();
  fenetre.reset();
}

std::string FenetreTest::reglages() const {
  return win32::ConfigFolder() + "/" + ostrel::nom_reglages_systeme;
}

std::int64_t FenetreTest::taille(const fs::path& p) {
  std::error_code ec;
  auto n = fs::file_size(p, ec);
  return ec ? -1 : static_cast<std::int64_t>(n);
}

void FenetreTest::ecrit(const fs::path& p, const std::vector<std::uint8_t>& octets) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

std::vector<std::uint8_t> FenetreTest::lit(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::string FenetreTest::texte_a(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(o.data() + offset));
}

}  // namespace ostrel_test
