// The folder listings over a real program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "workbooks/TablesNoms.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Every test runs in its own temporary program folder with 2026 as the current year. The fixture
// also makes that folder the process's current directory, because the file listings read whatever
// folder is current.
class TablesNoms : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char modele[] = "/tmp/ostrel-tables-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    dossier = modele;
    ASSERT_EQ(::chdir(dossier.c_str()), 0);
    // The tables, their counts and the settings are globals that outlive a test, so they are reset
    // before this test's folder and year are set.
    reinitialise_globales();
    reinitialise_tables_noms();
    dossier_installation = dossier.string();
    annee_courante = "2026";
    fs::create_directories(dossier / "Images" / "2026");
  }
  // The process steps out of the folder first, so that it is not left with a current directory
  // that has been removed.
  void TearDown() override {
    (void)::chdir("/");
    fs::remove_all(dossier);
  }
  static void touche(const fs::path& p) { std::ofstream(p) << "x"; }
  // Copies only the first n entries of a fixed table, the ones its count declares filled; n must
  // lie between 0 and N.
  template <std::size_t N>
  static std::vector<std::string> noms(const std::array<std::string, N>& t, int n) {
    return {t.begin(), t.begin() + n};
  }
  fs::path dossier;
};

TEST_F(TablesNoms, YearAndWorkbookFoldersFollowTheirNameRules) {
  for (const char* d : {"2014", "Old", "old", "notes.d", ".cache"}) fs::create_directories(dossier / "Images" / d);
  for (const char* d : {"abcd", "abcde", "my.book", "old", "Printemps"})
    fs::create_directories(dossier / "Images" / "2026" / d);
  EXPECT_TRUE(liste_dossiers_images());
  // The year listing is case-sensitive about "Old" and drops names with a dot.
  EXPECT_EQ(noms(table_dossiers_images, nombre_dossiers_images),
            (std::vector<std::string>{"2014", "2026", "Old"}));
  EXPECT_TRUE(liste_classeurs());
  // "abcd" has four characters and is too short, "abcde" has five and passes. "abcde" comes before
  // "Printemps", so the order ignores case: by bytes the capital P would come first.
  EXPECT_EQ(noms(table_classeurs, nombre_classeurs), (std::vector<std::string>{"abcde", "Printemps"}));
  EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(TablesNoms, AWorkbookIsAFolderWhoseNameIsCountedInCharacters) {
  const fs::path annee = dossier / "Images" / "2026";
  touche(annee / "abcdefgh");  // a plain file is no workbook
  fs::create_directories(annee / "Printemps");
  fs::create_directories(annee / "été");    // 3 characters, 5 bytes
  fs::create_directories(annee / "étés!");  // 5 characters
  EXPECT_TRUE(liste_classeurs());
  const std::vector<std::string> v = noms(table_classeurs, nombre_classeurs);
  // Compared as sets, so the place of the accented name in the order is left open.
  EXPECT_EQ(std::set<std::string>(v.begin(), v.end()), (std::set<std::string>{"Printemps", "étés!"}));
}

TEST_F(TablesNoms, FileListingsKeepTheirOwnNamesAndTables) {
  const fs::path d = dossier / "Images" / "2026";
  // "bmp-notes.txt" has bmp in its name but not as its extension: the general and picture listings
  // take it, the bmp listing does not. "prov.bmp" and "PROV.BMP" differ only in case, and only the
  // first is left out.
  for (const char* f : {"a.jpeg", "b.JPG", "c.bmp", "bmp-notes.txt", "prov.bmp", "PROV.BMP", "pstat7.000", ".cache"})
    touche(d / f);
  fs::create_directories(d / "dossier.jpg");
  ASSERT_EQ(::chdir(d.c_str()), 0);
  EXPECT_TRUE(liste_fichiers());
  EXPECT_EQ(fs::current_path(), d);
  EXPECT_EQ(noms(table_fichiers, nombre_fichiers),
            (std::vector<std::string>{"a.jpeg", "b.JPG", "bmp-notes.txt", "c.bmp", "PROV.BMP"}));
  EXPECT_TRUE(liste_fichiers_sauf_prov());
  EXPECT_EQ(nombre_fichiers_sauf_prov, 6);
  EXPECT_TRUE(liste_fichiers_bmp());
  EXPECT_EQ(noms(table_fichiers_bmp, nombre_fichiers_bmp), (std::vector<std::string>{"c.bmp", "PROV.BMP"}));
  EXPECT_EQ(fs::current_path(), dossier);
  // The bmp listing went back to the program folder when it finished, so the picture listing needs
  // the folder made current again.
  ASSERT_EQ(::chdir(d.c_str()), 0);
  EXPECT_TRUE(liste_fichiers_images());
  EXPECT_EQ(noms(table_images, nombre_images),
            (std::vector<std::string>{"b.JPG", "bmp-notes.txt", "c.bmp", "PROV.BMP"}));
  EXPECT_EQ(nombre_fichiers, 5);  // each listing writes only its own table
  EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(TablesNoms, ListingsStopAtTheirTableSizeAndSaySo) {
  const fs::path d = dossier / "beaucoup";
  fs::create_directories(d);
  // The numbers run from 10000 to 14099, all five digits, so name order is number order and entry
  // 3998 must be 10000 + 3998 = 13998.
  for (int i = 0; i < 4100; ++i) touche(d / ("f" + std::to_string(10000 + i) + ".bmp"));
  ASSERT_EQ(::chdir(d.c_str()), 0);
  EXPECT_FALSE(liste_fichiers());
  EXPECT_EQ(nombre_fichiers, 3999);
  EXPECT_TRUE(table_fichiers[3999].empty());
  EXPECT_EQ(table_fichiers[3998], "f13998.bmp");
  EXPECT_FALSE(liste_fichiers_bmp());
  EXPECT_EQ(fs::current_path(), d);  // stopped at its limit: the folder stays

  // The current folder is still "beaucoup" here, so this also shows that the workbook listing
  // finds the year folder by itself.
  for (int i = 0; i < 1005; ++i) fs::create_directories(dossier / "Images" / "2026" / ("Classeur" + std::to_string(1000 + i)));
  EXPECT_FALSE(liste_classeurs());
  EXPECT_EQ(nombre_classeurs, 999);
}

}  // namespace
