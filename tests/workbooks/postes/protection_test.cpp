// What the workstation panes may rename or delete in, as a table of real
// folders: the program folder is judged by canonical path, the rest by the old text tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "workbooks/ProtectionPoste.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Builds a real folder tree on disk for each test, since links and canonical paths need folders
// that exist. The two table tests hand these paths, a row text and the program folder to the
// delete check or the rename check, and compare the RefusPoste that comes back. The plain tests at
// the end work on strings alone and use no fixture.
class Protection : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char modele[] = "/tmp/ostrel-protection-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine = modele;
    prog = racine / "Ostrel";
    // "Windows" and "windows" are two separate folders here, which needs a case-sensitive file
    // system.
    for (const fs::path& d : {prog / "Images" / "2026" / "Printemps2026" / "sous", prog / "Archives_R",
                              racine / "autres" / "vieux", racine / "Windows" / "x", racine / "windows",
                              racine / "VELMORA-MODE"})
      fs::create_directories(d);
    // The link lies outside the program folder but leads to the year folder inside it, so its
    // written path and its canonical path give different answers.
    fs::create_directory_symlink(prog / "Images" / "2026", racine / "vers-annee");
  }
  void TearDown() override { fs::remove_all(racine); }
  fs::path racine, prog;
};

TEST_F(Protection, FilesMayGoOnlyFromAWorkbookInsideTheProgramFolder) {
  // The row text is kept apart from the path so that a case can trip a name rule alone: "autres"
  // is free under its own name but refused when the row says "Windows".
  struct Cas {
    fs::path dossier;
    std::string article;
    RefusPoste attendu;
  };
  // Inside the program folder the depth decides: Ostrel, Images and Images/2026 are refused, while
  // Images/2026/Printemps2026 and what lies below it are free.
  const Cas cas[] = {
      {prog, "Ostrel", RefusPoste::Installation},
      {prog / "Images", "Images", RefusPoste::Installation},
      {prog / "Images" / "2026", "2026", RefusPoste::Installation},
      {prog / "Archives_R", "Archives_R", RefusPoste::Installation},
      {prog / "Images" / "2026" / "Printemps2026", "Printemps2026", RefusPoste::Aucun},
      {prog / "Images" / "2026" / "Printemps2026" / "sous", "sous", RefusPoste::Aucun},
      // The folders that hold the program folder, whatever their names.
      {racine, racine.filename().string(), RefusPoste::Installation},
      {"/", "/", RefusPoste::Installation},
      // A link is judged by where it leads.
      {racine / "vers-annee", "vers-annee", RefusPoste::Installation},
      {racine / "vers-annee" / "Printemps2026", "Printemps2026", RefusPoste::Aucun},
      {racine / "autres", "autres", RefusPoste::Aucun},
      {racine / "Windows" / "x", "x", RefusPoste::Windows},
      {racine / "windows", "windows", RefusPoste::Aucun},
      {racine / "VELMORA-MODE", "VELMORA-MODE", RefusPoste::Installation},
      {racine / "autres", "Windows", RefusPoste::Windows},
      {racine / "autres", "VELMORA", RefusPoste::Installation},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(verifie_suppression_poste(c.dossier.string(), c.article, prog.string()), c.attendu) << c.dossier;
}

TEST_F(Protection, FoldersMayBeRenamedOnlyBelowAWorkbookInsideTheProgramFolder) {
  // cible is the folder to rename, ouvert the folder open in the pane, article the text of the
  // chosen row.
  struct Cas {
    fs::path cible, ouvert;
    std::string article;
    RefusPoste attendu;
  };
  const fs::path annee = prog / "Images" / "2026";
  // A workbook gets its own refusal here, Classeur, although files may be deleted in it; the
  // folder "sous" below it is free.
  const Cas cas[] = {
      {annee / "Printemps2026", annee, "Printemps2026", RefusPoste::Classeur},
      {annee / "Printemps2026" / "sous", annee / "Printemps2026", "sous", RefusPoste::Aucun},
      {annee, prog / "Images", "2026", RefusPoste::Installation},
      {prog / "Archives_R", prog, "Archives_R", RefusPoste::Installation},
      {prog, racine, "Ostrel", RefusPoste::Installation},
      {racine, racine.parent_path(), racine.filename().string(), RefusPoste::Installation},
      {racine / "autres" / "vieux", racine / "autres", "vieux", RefusPoste::Aucun},
      {racine / "Windows" / "x", racine / "Windows", "x", RefusPoste::Windows},
      {racine / "windows", racine, "windows", RefusPoste::Aucun},
      {racine / "autres", racine, "Windows", RefusPoste::Windows},
      // A link is renamed itself, never what it leads to.
      {racine / "vers-annee", racine, "vers-annee", RefusPoste::Aucun},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(verifie_renommage_poste(c.cible.string(), c.ouvert.string(), c.article, prog.string()), c.attendu)
        << c.cible;
}

TEST(NomsDossier, ATypedNameIsOnePathComponent) {
  struct Cas {
    const char* nom;
    bool bon;
  };
  // The accented names must pass: their bytes lie outside ASCII and are negative where char is
  // signed, so a control character test written as "below 32" would wrongly refuse them.
  const Cas cas[] = {{"Nouveaux modèles", true}, {"été-2026", true},  {"", false},       {".", false},
                     {"..", false},              {"a/b", false},      {"a\\b", false},   {"../../x", false},
                     {"fin\n", false},           {"tab\tu", false}};
  for (const Cas& c : cas) EXPECT_EQ(nom_dossier_simple(c.nom), c.bon) << c.nom;
}

TEST(NomsDossier, AFolderAndANameAreJoinedByOneSlash) {
  // The root already ends in a slash, so adding one blindly would give "//tmpnom".
  EXPECT_EQ(joint("/", "tmpnom"), "/tmpnom");
  EXPECT_EQ(joint("/home/u", "nom"), "/home/u/nom");
  EXPECT_EQ(joint("/home/u/", "nom"), "/home/u/nom");
  // A short folder gets its slash: no "four characters or fewer" shortcut.
  EXPECT_EQ(joint("/tmp", "nom"), "/tmp/nom");
}

}  // namespace
