// The large-volume window: its work folder on absolute paths, the packages cut
// from the attachments, and one numbered message per package sent to a
// loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "family/Langues.h"
#include "mail/TForm10.h"
#include "platform/zipkit/Zip.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Gives each test its own program folder by pointing the global dossier_installation into a
// temporary tree. The globals outlive a test, so the old values are put back in TearDown.
class GrosEnvoi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps two test processes running at once from deleting each
    // other's folders.
    racine = fs::temp_directory_path() / ("gros_envoi_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left a tree under the same name, and old
    // packages there would upset the checks on absent files.
    fs::remove_all(racine);
    fs::create_directories(racine / "programme");
    fs::create_directories(racine / "pieces");
    ancien = dossier_installation;
    ancienne_langue = langue_interface;
    dossier_installation = (racine / "programme").string();
    langue_interface = 0;
  }
  void TearDown() override {
    dossier_installation = ancien;
    langue_interface = ancienne_langue;
    fs::remove_all(racine);
  }
  // Incompressible bytes, so that the sizes in the packages are the files' own.
  std::string piece(const std::string& nom, std::size_t octets) {
    // The seed depends only on size and name length, so runs are repeatable. Files such as a0.bin
    // and a1.bin of equal size hold identical bytes, which is harmless here because packages are
    // compared by entry names.
    std::mt19937 g(static_cast<unsigned>(octets + nom.size()));
    std::string s(octets, '\0');
    for (auto& c : s) c = static_cast<char>(g());
    const fs::path p = racine / "pieces" / nom;
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed out.
    std::ofstream(p, std::ios::binary) << s;
    return p.string();
  }
  // Returns the entry names in archive order. A package that cannot be opened gives an empty list,
  // which then fails the caller's comparison with the expected names.
  static std::vector<std::string> entrees(const fs::path& zip) {
    std::vector<std::string> noms;
    zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
    if (!z) return noms;
    zipkit::EntreeZip t;
    // Index -1 asks for the archive as a whole: t.index comes back as the number of entries and
    // bounds the loop below.
    zipkit::lit_entree_zip(z, -1, &t);
    for (int i = 0; i < t.index; ++i) {
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(z, i, &e);
      EXPECT_EQ(zipkit::controle_entree_zip(z, i), zipkit::ZR_OK);
      noms.push_back(e.nom);
    }
    zipkit::ferme_zip_lecture(z);
    return noms;
  }
  fs::path liste(const TForm10& f) const { return fs::path(f.dossier_liste_archives()); }

  fs::path racine;
  std::string ancien;
  std::int32_t ancienne_langue = 0;
};

TEST_F(GrosEnvoi, TheWorkFolderIsAbsoluteAndMadeBelowTheProgramFolder) {
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  EXPECT_TRUE(fs::path(f.dossier_envoi()).is_absolute());
  EXPECT_TRUE(fs::is_directory(f.dossier_envoi()));
  EXPECT_TRUE(fs::is_directory(f.dossier_liste_archives()));
  // Nothing is left in the program folder itself but the work folder's tree.
  for (const auto& e : fs::directory_iterator(racine / "programme")) EXPECT_EQ(e.path().filename(), "Archives_R");
}

TEST_F(GrosEnvoi, PackagesCloseBeforeTheFileThatWouldCarryThemOverTheLimit) {
  struct Cas {
    std::vector<std::size_t> tailles;
    std::vector<std::vector<std::string>> paquets;
  };
  // The limit used below is 5,000,000 bytes. Two files of 3,000,000 make 6,000,000, so each goes
  // alone; two of 2,000,000 make 4,000,000 and share a package, but a third would reach 6,000,000
  // and opens the next. A file of 7,000,000 exceeds the limit by itself and still gets a package
  // of its own.
  const std::vector<Cas> cas = {
      {{3000000, 3000000, 3000000}, {{"a0.bin"}, {"a1.bin"}, {"a2.bin"}}},
      {{2000000, 2000000, 2000000}, {{"a0.bin", "a1.bin"}, {"a2.bin"}}},
      {{7000000, 100000}, {{"a0.bin"}, {"a1.bin"}}},
      {{100000}, {{"a0.bin"}}},
  };
  for (const auto& c : cas) {
    TForm10 f(nullptr);
    ASSERT_TRUE(f.prepare_dossier_travail());
    std::vector<std::string> fichiers;
    for (std::size_t i = 0; i < c.tailles.size(); ++i) fichiers.push_back(piece("a" + std::to_string(i) + ".bin", c.tailles[i]));
    f.remplit_dossier(fichiers);
    ASSERT_EQ(f.construit_paquets(5000 * 1000), static_cast<int>(c.paquets.size()));
    for (std::size_t p = 0; p < c.paquets.size(); ++p)
      EXPECT_EQ(entrees(liste(f) / ("document_" + std::to_string(p + 1) + ".zip")), c.paquets[p]);
    // The program folder is not emptied between cases. The second case expects two packages after
    // the first made three, so a document_3.zip left by the earlier form must not show up in this
    // form's list folder.
    EXPECT_FALSE(fs::exists(liste(f) / ("document_" + std::to_string(c.paquets.size() + 1) + ".zip")));
    EXPECT_FALSE(fs::exists(fs::path(f.dossier_envoi()) / "document_1.zip"));
    EXPECT_EQ(f.ListBox13->Items()->Count(), static_cast<int>(c.paquets.size()));
    fs::remove_all(racine / "pieces");
    fs::create_directories(racine / "pieces");
  }
}

TEST_F(GrosEnvoi, AnArchiveIsUnpackedWhateverItsNameAndItsSubFoldersAreSent) {
  const std::string a = piece("a.txt", 1000);
  const std::string b = piece("b.txt", 1000);
  const fs::path archive = racine / "pieces" / "lot.dat";
  zipkit::HZIP w = zipkit::cree_zip(archive.string());
  ASSERT_NE(w, nullptr);
  zipkit::ajoute_fichier_zip(w, "a.txt", a);
  zipkit::ajoute_fichier_zip(w, "sous/b.txt", b);
  // The writer has to be closed before the form sees the archive, because a zip's central
  // directory is written at the end.
  ASSERT_EQ(zipkit::ferme_zip_ecriture(w), zipkit::ZR_OK);
  const std::string zip_de_nom = piece("zipper.txt", 500);  // "zip" in the name, not an archive
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  // Three kinds of input at once: a real archive without a zip extension, a plain text file, and a
  // path that does not exist. The missing one must add no entry and must not stop the others.
  f.remplit_dossier({archive.string(), zip_de_nom, (racine / "absent.txt").string()});
  ASSERT_EQ(f.construit_paquets(5000 * 1000), 1);
  EXPECT_EQ(entrees(liste(f) / "document_1.zip"), (std::vector<std::string>{"a.txt", "sous/b.txt", "zipper.txt"}));
}

}  // namespace
