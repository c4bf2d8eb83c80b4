// Which folders the workstation panes may delete, by canonical paths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "family/DossiersProteges.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Builds a throwaway tree under /tmp with a program folder, a home folder and unrelated folders,
// then checks the refusal given for paths in and around it. The helper verifie passes prog as the
// installation, so the verdicts are relative to this tree. SetUp points HOME and the XDG variables
// into the tree before any check runs, since the home and data folder verdicts rest on them;
// TearDown deletes the tree but leaves the variables set.
class DossiersProteges : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X characters, so the template has to be a
    // writable array and not a pointer to a literal.
    char modele[] = "/tmp/ostrel-proteges-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine = fs::path(modele);
    prog = racine / "Ostrel";
    fs::create_directories(prog / "Images" / "2026" / "Printemps" / "croquis");
    fs::create_directories(prog / "Sauvegardes");
    fs::create_directories(racine / "autres" / "vieux");
    fs::create_directories(racine / "maison");
    ::setenv("HOME", (racine / "maison").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (racine / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (racine / "cache").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(racine); }
  RefusDossier verifie(const fs::path& p, const std::string& article = "x") {
    return verifie_dossier_supprimable(p.string(), article, prog.string());
  }
  fs::path racine, prog;
};

TEST_F(DossiersProteges, RefusesTheProgramFolderItsParentsAndItsContents) {
  EXPECT_EQ(verifie(prog), RefusDossier::Installation);
  EXPECT_EQ(verifie(racine), RefusDossier::Installation);
  EXPECT_EQ(verifie(prog / "Sauvegardes"), RefusDossier::Installation);
  EXPECT_EQ(verifie(prog / "Images"), RefusDossier::Installation);
  EXPECT_EQ(verifie(prog / "Images" / "2026"), RefusDossier::Installation);
  // The verdict changes with depth: Images and Images/2026 still count as the installation, while
  // the folder below the year, and what lies under it, gives DansClasseur.
  EXPECT_EQ(verifie(prog / "Images" / "2026" / "Printemps"), RefusDossier::DansClasseur);
  EXPECT_EQ(verifie(prog / "Images" / "2026" / "Printemps" / "croquis"), RefusDossier::DansClasseur);
  // Spelled through "..": the same folder.
  EXPECT_EQ(verifie(racine / "autres" / ".." / "Ostrel"), RefusDossier::Installation);
}

TEST_F(DossiersProteges, RefusesTheRootTheHomeFolderAndTheSystemFolders) {
  EXPECT_EQ(verifie("/"), RefusDossier::Systeme);
  EXPECT_EQ(verifie(racine / "maison"), RefusDossier::Systeme);
  EXPECT_EQ(verifie("/usr"), RefusDossier::Systeme);
  EXPECT_EQ(verifie("/usr/share"), RefusDossier::Systeme);
  EXPECT_EQ(verifie("/etc"), RefusDossier::Systeme);
  EXPECT_EQ(verifie("/mnt"), RefusDossier::Systeme);
  EXPECT_EQ(verifie("/tmp"), RefusDossier::Installation);  // it holds the program folder here
  // SetUp never creates this path, so the refusal must not depend on the folder being there.
  EXPECT_EQ(verifie(racine / "data" / "ostrel" / "drives" / "c" / "poubelle"), RefusDossier::Systeme);
}

TEST_F(DossiersProteges, KeepsTheTextTestsOfTheOriginal) {
  fs::create_directories(racine / "autres" / "Windows");
  // The parent folder is an ordinary one, so the last name alone brings this refusal.
  EXPECT_EQ(verifie(racine / "autres" / "Windows"), RefusDossier::Windows);
  // The next test accepts this same folder with the default article "x", so it is the article
  // passed here that turns the verdict.
  EXPECT_EQ(verifie(racine / "autres" / "vieux", "VELMORA"), RefusDossier::InstallationArticle);
}

TEST_F(DossiersProteges, AcceptsAnOrdinaryFolderAndJudgesALinkByItsOwnPlace) {
  EXPECT_EQ(verifie(racine / "autres" / "vieux"), RefusDossier::Aucun);
  // A link to the program folder is the link, which may go; the folder it names is not followed.
  fs::create_directory_symlink(prog, racine / "autres" / "lien");
  EXPECT_EQ(verifie(racine / "autres" / "lien"), RefusDossier::Aucun);
  // A path that goes through a link is judged where it really leads.
  EXPECT_EQ(verifie(racine / "autres" / "lien" / "Sauvegardes"), RefusDossier::Installation);
}

}  // namespace
