// Emptying a scratch folder: only the very folder meant, judged against the
// program folder it is given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "family/VidageDossier.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Gives each test a fresh tree under /tmp with a program folder inside it, since the function
// under test deletes files and judges a folder by its place relative to the program folder.
class VidageDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the name must be a writable array and not a pointer
    // to a literal.
    char modele[] = "/tmp/ostrel-vidage-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine = fs::path(modele);
    prog = racine / "Ostrel";
    // The XDG variables are pointed inside the same tree, so the fixed folders resolve below
    // racine and not in the user's own directories.
    fs::create_directories(prog);
    ::setenv("XDG_CACHE_HOME", (racine / "cache").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (racine / "data").c_str(), 1);
  }
  void TearDown() override {
    // The overload taking an error code keeps a failed clean-up from throwing out of the
    // tear-down.
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
  static void pose(const fs::path& p) { std::ofstream(p) << "x"; }
  bool vide(const fs::path& dossier) { return prepare_dossier_vide(dossier.string(), prog.string()); }

  fs::path racine, prog;
};

// The names differ in extension and case to show that files go whatever their kind. prov.bmp is
// spared by name, and the emptying does not descend: sous/garde.txt must outlive it.
TEST_F(VidageDossier, EmptiesTheFolderOfItsFilesButKeepsProvBmpAndItsSubfolders) {
  const fs::path prov = racine / "prov";
  fs::create_directories(prov / "sous");
  for (const char* nom : {"robe.mov", "Notes.PDF", "prov.bmp"}) pose(prov / nom);
  pose(prov / "sous" / "garde.txt");

  ASSERT_TRUE(vide(prov));
  EXPECT_FALSE(fs::exists(prov / "robe.mov"));
  EXPECT_FALSE(fs::exists(prov / "Notes.PDF"));
  EXPECT_TRUE(fs::exists(prov / "prov.bmp"));
  EXPECT_TRUE(fs::exists(prov / "sous" / "garde.txt"));
}

// Neither a nor a/b exists beforehand, so creating just the last level would fail.
TEST_F(VidageDossier, AMissingFolderIsMadeWithItsParents) {
  const fs::path prov = racine / "a" / "b" / "prov";
  ASSERT_TRUE(vide(prov));
  EXPECT_TRUE(fs::is_directory(prov));
}

TEST_F(VidageDossier, RefusesTheProgramFolderItsParentsALinkAndARelativePathDeletingNothing) {
  pose(prog / "collection.inf");
  pose(racine / "garde.txt");
  fs::create_directories(racine / "ailleurs");
  pose(racine / "ailleurs" / "photo.jpg");
  fs::create_directory_symlink(racine / "ailleurs", racine / "lien");
  // With the program folder as current directory, "." names that very folder. Were relative paths
  // accepted, collection.inf would be deleted and the check below would see it.
  ASSERT_EQ(::chdir(prog.c_str()), 0);

  struct Cas {
    std::string dossier;
    const char* pourquoi;
  };
  const Cas cas[] = {{prog.string(), "the program folder"},
                     {prog.string() + "/", "the program folder with a separator"},
                     {racine.string(), "a parent of the program folder"},
                     {(racine / "lien").string(), "a link to a folder"},
                     {".", "a relative path"},
                     {"", "no path"}};
  // A refusal is not enough on its own, since the function could delete first and return false
  // afterwards. The files checked next stand for the three places at risk: the program folder, its
  // parent and the target of the link.
  for (const Cas& c : cas) EXPECT_FALSE(prepare_dossier_vide(c.dossier, prog.string())) << c.pourquoi;
  (void)::chdir("/");

  EXPECT_TRUE(fs::exists(prog / "collection.inf"));
  EXPECT_TRUE(fs::exists(racine / "garde.txt"));
  EXPECT_TRUE(fs::exists(racine / "ailleurs" / "photo.jpg"));
}

// The expected paths follow from the variables set in SetUp: prov lies under the cache, so it can
// be thrown away, while poubelle lies in the data folder's picture of drive C.
TEST_F(VidageDossier, TheFixedFoldersAreTheMappedWindowsFolders) {
  EXPECT_EQ(dossier_prov(), (racine / "cache" / "ostrel" / "prov").string());
  EXPECT_EQ(dossier_poubelle(), (racine / "data" / "ostrel" / "drives" / "c" / "poubelle").string());
  EXPECT_EQ(dossier_poubelle_test(), dossier_poubelle() + "/test");
}

}  // namespace
