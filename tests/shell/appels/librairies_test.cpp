// The main window's calls into the import/export libraries: what the library
// finds in donnees.inf when it starts, the integer it gets, the folder it
// comes back to, and the archive page's work folder freed before it runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "family/Langues.h"
#include "platform/vcl/Vcl.h"
#include "platform/zipkit/Zip.h"
#include "shell/AppelLibrairie.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierDonnees.h"
#include "tests/support/FenetreTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// What a double of a library entry saw when it was called.
struct Appel {
  std::string librairie;
  std::int32_t argument = 0;
  std::vector<std::uint8_t> donnees;  // donnees.inf of the folder current at the call
  fs::path dossier;                   // the folder current at the call
  std::map<std::string, bool> fichiers_archive;  // entries of the watched archive at the call
};
// Kept at file level because the doubles are plain functions and have no fixture to write to;
// SetUp empties it.
std::vector<Appel> appels;
// An empty path means that no archive is watched, and the calls then record no entries.
fs::path archive_surveillee;

// A file that is missing or cannot be opened gives an empty vector, which the size checks then
// catch.
std::vector<std::uint8_t> lit_fichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::map<std::string, bool> entrees_zip(const fs::path& archive) {
  std::map<std::string, bool> noms;
  if (archive.empty()) return noms;
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive.string());
  if (!zip) return noms;
  zipkit::EntreeZip e;
  // Index -1 asks about the archive as a whole: e.index then holds the number of entries, which
  // bounds the loop below.
  zipkit::lit_entree_zip(zip, -1, &e);
  const int n = e.index;
  for (int i = 0; i < n; ++i) {
    zipkit::lit_entree_zip(zip, i, &e);
    noms[e.nom] = true;
  }
  zipkit::ferme_zip_lecture(zip);
  return noms;
}

// Everything is recorded before the change of folder at the end, because donnees.inf is looked for
// in the folder current at the call. Leaving "/" current afterwards makes the caller's return to
// its own folder something the tests can see.
void note(const char* librairie, std::int32_t argument) {
  Appel a;
  a.librairie = librairie;
  a.argument = argument;
  a.dossier = fs::current_path();
  a.donnees = lit_fichier(a.dossier / "donnees.inf");
  a.fichiers_archive = entrees_zip(archive_surveillee);
  appels.push_back(a);
  // A library may leave another folder current.
  EXPECT_EQ(::chdir("/"), 0);
}
void pellago_double(std::int32_t n) { note("pellago", n); }
void quindel_double(std::int32_t n) { note("quindel", n); }

// Copied with memcpy, since the offset need not be aligned for an integer. If fewer than four
// bytes remain, the result is 0: with 544 bytes, offset 4 is read from bytes 4 to 7.
std::int32_t entier_a(const std::vector<std::uint8_t>& o, std::size_t offset) {
  std::int32_t v = 0;
  if (o.size() >= offset + 4) std::memcpy(&v, o.data() + offset, 4);
  return v;
}
// The text ends at its first zero byte, so whatever follows it in the field is left out.
std::string texte_de(const std::vector<std::uint8_t>& o, std::size_t offset) {
  if (o.size() <= offset) return "";
  return std::string(reinterpret_cast<const char*>(o.data() + offset));
}

const char* const reussite = "L'archivage de ce classeur a été effectué avec succès !\n";
const char* const question_reconstruire =
    "Cette archive a été modifiée !\nvoulez vous la reconstruire ?\n";

// The two library entries are replaced by doubles, so each test can run a command of the main
// window and then read from appels what the library would have found. Archive tests first bring
// the page to a modified archive through archive_modifiee_ouverte.
class AppelsLibrairies : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The archive state, the language and the recorded calls are globals that outlive a test, so
    // each one starts by resetting them.
    reinitialise_etat_archives();
    langue_interface = 0;
    appels.clear();
    archive_surveillee.clear();
    entrees_librairies = {&pellago_double, &quindel_double};
  }
  void TearDown() override {
    entrees_librairies = {};
    // Reset here as well, since a test stopped by an ASSERT would otherwise leave ZIP writing set
    // to fail for the next ones.
    zipkit::echec_ecriture_zip_pour_tests(0);
    FenetreTest::TearDown();
  }

  // Each entry's content is its own name. An ASSERT that fails in here leaves this helper alone;
  // the calling test goes on.
  void cree_zip(const fs::path& archive, const std::vector<std::string>& noms) {
    fs::create_directories(archive.parent_path());
    const fs::path source = racine / "source";
    fs::create_directories(source);
    zipkit::HZIP zip = zipkit::cree_zip(archive.string());
    ASSERT_NE(zip, nullptr);
    for (const auto& nom : noms) {
      // The unnamed stream is closed at the end of this statement, so the file is complete on disk
      // before it is added to the ZIP.
      std::ofstream(source / nom) << nom;
      ASSERT_EQ(zipkit::ajoute_fichier_zip(zip, nom, (source / nom).string()), zipkit::ZR_OK);
    }
    // Closing is checked too, because an archive counts as written only if its end was written
    // without error.
    ASSERT_EQ(zipkit::ferme_zip_ecriture(zip), zipkit::ZR_OK);
  }

  // The archive page with `nom` open and its entry `retire` removed: a modified archive.
  TForm1& archive_modifiee_ouverte(const std::string& nom, const std::string& retire) {
    // The archive must be on disk before this call: its name is looked up in the page's list
    // straight after the start.
    TForm1& f = demarre();
    f.PageControl2->SetActivePage(f.TabSheet5);
    const int i = f.CheckListBox1->Items()->IndexOf(nom);
    EXPECT_GE(i, 0);
    // The handler is called directly, without a mouse, so the row it works on has to be selected
    // first.
    f.CheckListBox1->SetItemIndex(i);
    f.CheckListBox1DblClick(nullptr);
    EXPECT_EQ(archive_ouverte, nom);
    // Every row is set, not just the wanted one, so that no earlier selection is removed along
    // with it.
    for (int k = 0; k < f.ListBox6->Items()->Count(); ++k)
      f.ListBox6->SetSelected(k, f.ListBox6->Items()->Strings(k) == retire);
    f.SpeedButton124Click(nullptr);
    EXPECT_EQ(archive_modifiee, 1);
    return f;
  }
};

using Commande = void (TForm1::*)(TObject*);

TEST_F(AppelsLibrairies, EachCommandHandsItsLibraryItsModeAndItsInteger) {
  // The mode is written to donnees.inf and the argument is passed in the call, and they need not
  // agree: CrerunelibrairieBanques1 writes 4 and passes 2, ExportrappelarchiveZIP1 writes 2 and
  // passes 1.
  const struct {
    const char* nom;
    Commande commande;
    const char* librairie;
    std::int32_t mode, argument;
  } cas[] = {
      {"ImporterdesfichiersJPGBMP1", &TForm1::ImporterdesfichiersJPGBMP1Click, "pellago", 1, 1},
      {"Exporterunecollection1", &TForm1::Exporterunecollection1Click, "quindel", 2, 2},
      {"Importdunelibrairie1", &TForm1::Importdunelibrairie1Click, "quindel", 1, 1},
      {"ImportExport1", &TForm1::ImportExport1Click, "pellago", 1, 1},
      {"ImportfichirtJPEGBMP1", &TForm1::ImportfichirtJPEGBMP1Click, "pellago", 1, 1},
      {"ImportarchivereueZIP1", &TForm1::ImportarchivereueZIP1Click, "pellago", 1, 1},
      {"ExportrappelarchiveZIP1", &TForm1::ExportrappelarchiveZIP1Click, "pellago", 2, 1},
      {"Expditionarchivevesdestinataire1", &TForm1::Expditionarchivevesdestinataire1Click,
       "pellago", 2, 1},
      {"CrerunelibrairieBanques1", &TForm1::CrerunelibrairieBanques1Click, "quindel", 4, 2},
      {"Import4", &TForm1::Import4Click, "quindel", 1, 1},
      {"Export4", &TForm1::Export4Click, "quindel", 1, 2},  // its name says export
  };
  TForm1& f = demarre();
  for (const auto& c : cas) {
    appels.clear();
    // Whatever an earlier writer left: another mode, a path, a language.
    donnees_echange.set_mode(7);
    // Language and path are set to values the commands must leave alone: the library still finds 2
    // at offset 0 and the old path at offset 20, and the mode alone is replaced.
    donnees_echange.set_langue(2);
    ASSERT_TRUE(donnees_echange.set_chemin("/ailleurs/ancien.zip"));
    (f.*c.commande)(nullptr);
    ASSERT_EQ(appels.size(), 1u) << c.nom;
    const Appel& a = appels[0];
    EXPECT_EQ(a.librairie, c.librairie) << c.nom;
    EXPECT_EQ(a.argument, c.argument) << c.nom;
    EXPECT_EQ(a.dossier, dossier) << c.nom;
    // The ASSERT also protects the reads below, which take their offsets from a file of this full
    // size.
    ASSERT_EQ(a.donnees.size(), 544u) << c.nom;
    EXPECT_EQ(entier_a(a.donnees, 4), c.mode) << c.nom;
    EXPECT_EQ(entier_a(a.donnees, 0), 2) << c.nom;
    EXPECT_EQ(texte_de(a.donnees, 20), "/ailleurs/ancien.zip") << c.nom;
    // The double left "/" current, so this holds only if the command goes back to its folder after
    // the call.
    EXPECT_EQ(fs::current_path(), dossier) << c.nom;
  }
}

TEST_F(AppelsLibrairies, TheThreeMenuItemsReachTheirLibraryEachTimeAfresh) {
  const struct {
    const char* article;
    const char* librairie;
    std::int32_t mode;
  } cas[] = {{"ImporterdesfichiersJPGBMP1", "pellago", 1},
             {"Importdunelibrairie1", "quindel", 1},
             {"Exporterunecollection1", "quindel", 2}};
  TForm1& f = demarre();
  for (const auto& c : cas) {
    auto* article = dynamic_cast<TMenuItem*>(f.FindComponent(c.article));
    ASSERT_NE(article, nullptr) << c.article;
    appels.clear();
    article->Click();
    // The second click shows that the first leaves nothing behind that blocks or changes the next
    // call.
    article->Click();
    ASSERT_EQ(appels.size(), 2u) << c.article;
    for (const Appel& a : appels) {
      EXPECT_EQ(a.librairie, c.librairie) << c.article;
      EXPECT_EQ(entier_a(a.donnees, 4), c.mode) << c.article;
    }
  }
  // After an export, the file keeps the mode of the call.
  EXPECT_EQ(entier_a(lit(dossier / "donnees.inf"), 4), 2);
}

TEST_F(AppelsLibrairies, TheDrawingExportNamesTheDrawingItsFolderOrItsFullPath) {
  fs::create_directories(dossier / "Images" / "2026" / "Robe");
  TForm1& f = demarre();
  // Row 0 must exist before "Robe" is added, because it stands for the year's own folder and the
  // test needs Robe at a later index.
  if (f.ComboBox5->Items()->Count() == 0) f.ComboBox5->Items()->Add("Utilisateur");
  if (f.ComboBox5->Items()->IndexOf("Robe") < 0) f.ComboBox5->Items()->Add("Robe");
  const int robe = f.ComboBox5->Items()->IndexOf("Robe");
  ASSERT_GT(robe, 0);
  const std::string annee = (dossier / "Images" / "2026").string();
  const struct {
    std::string projet;
    int classeur;
    std::string attendu;
  } cas[] = {
      {"croquis.bmp", 0, annee + "/croquis.bmp"},
      {"croquis.bmp", robe, annee + "/Robe/croquis.bmp"},
      {"", 0, annee + "/"},
      {"", robe, annee + "/Robe/"},
      {"/media/cle/dessin 3.jpg", robe, "/media/cle/dessin 3.jpg"},
  };
  // A bare name is joined to the folder of the selected row: croquis.bmp gives
  // Images/2026/croquis.bmp on row 0 and Images/2026/Robe/croquis.bmp on Robe. An empty name gives
  // the folder with its final slash, and a full path is passed on unchanged, whatever the row.
  for (const auto& c : cas) {
    appels.clear();
    projet_courant = c.projet;
    f.ComboBox5->SetItemIndex(c.classeur);
    f.ExportdessinZIP1Click(nullptr);
    ASSERT_EQ(appels.size(), 1u) << c.attendu;
    EXPECT_EQ(appels[0].librairie, "pellago");
    EXPECT_EQ(appels[0].argument, 2);
    // Here too the two numbers differ: the file says 4 while the library is called with 2.
    EXPECT_EQ(entier_a(appels[0].donnees, 4), 4) << c.attendu;
    EXPECT_EQ(texte_de(appels[0].donnees, 20), c.attendu);
  }
}

TEST_F(AppelsLibrairies, AMissingLibrarySaysSoInTheUsersLanguageAndWritesNothing) {
  // A null entry stands for a library that is not installed; the other one keeps its double.
  entrees_librairies.quindel = nullptr;
  TForm1& f = demarre();
  const struct {
    int langue;
    const char* texte;
  } cas[] = {
      {0, "La bibliothèque Quindel n'est pas installée avec ce programme :\ncette commande n'est "
          "pas disponible.\n"},
      {1, "The library Quindel is not installed with this program:\nthis command is not "
          "available.\n"},
      {2, "La libreria Quindel non è installata con questo programma:\nquesto comando non è "
          "disponibile.\n"},
  };
  // Removed after the start, so if the file exists at the end, one of the refused commands wrote
  // it.
  fs::remove(dossier / "donnees.inf");
  for (const auto& c : cas) {
    langue_interface = c.langue;
    repondeur.ExpectMessage(c.texte, IDOK);
    f.Exporterunecollection1Click(nullptr);
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(appels.empty());
  EXPECT_FALSE(fs::exists(dossier / "donnees.inf"));
  // The other library is still reached.
  f.ImporterdesfichiersJPGBMP1Click(nullptr);
  EXPECT_EQ(appels.size(), 1u);
}

TEST_F(AppelsLibrairies, AModifiedArchiveIsOfferedForRebuildBeforeTheLibraryRunsAndClosedAfter) {
  // Set before the command runs, so that the double reads this archive's entries at the very
  // moment of the call.
  archive_surveillee = dossier / "Archives_E" / "2026" / "Robe.zip";
  cree_zip(archive_surveillee, {"a.txt", "b.txt"});
  TForm1& f = archive_modifiee_ouverte("Robe.zip", "a.txt");
  // The order matters: the question comes first, and the success message only after the Yes has
  // rebuilt the archive.
  repondeur.ExpectMessage("Archive-> Robe.zip", question_reconstruire, IDYES);
  repondeur.ExpectMessage("", reussite, IDOK);
  f.ImporterdesfichiersJPGBMP1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(appels.size(), 1u);
  // The library found the archive rebuilt, and the page no longer holds it open.
  EXPECT_EQ(appels[0].fichiers_archive, (std::map<std::string, bool>{{"b.txt", true}}));
  // The page is back to having no open archive: nothing modified, no entries listed, and the
  // button disabled.
  EXPECT_EQ(archive_modifiee, 0);
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);
  EXPECT_FALSE(f.SpeedButton127->Enabled());
}

TEST_F(AppelsLibrairies, ARebuildThatFailsKeepsTheLibraryFromEmptyingTheWorkFolder) {
  archive_surveillee = dossier / "Archives_E" / "2026" / "Robe.zip";
  cree_zip(archive_surveillee, {"a.txt", "b.txt"});
  TForm1& f = archive_modifiee_ouverte("Robe.zip", "a.txt");
  // Makes the ZIP writing fail, so the Yes below leads to a rebuild that does not succeed.
  zipkit::echec_ecriture_zip_pour_tests(1);
  repondeur.ExpectMessage("Archive-> Robe.zip", question_reconstruire, IDYES);
  // Title and text are left open: the test needs a message box here and answers OK, whatever it
  // says.
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, DialogAnswer{IDOK}, nullptr});
  f.Importdunelibrairie1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(appels.empty());
  // The archive still counts as modified, so the changes are not lost and the next command asks
  // the same question again.
  EXPECT_EQ(archive_modifiee, 1);
  zipkit::echec_ecriture_zip_pour_tests(0);
  // No: the changes are given up, the archive closed, and the library called.
  repondeur.ExpectMessage("Archive-> Robe.zip", question_reconstruire, IDNO);
  f.Importdunelibrairie1Click(nullptr);
  ASSERT_EQ(appels.size(), 1u);
  // Both entries are there, a.txt included: the failed rebuild and the No have left the archive as
  // it was.
  EXPECT_EQ(appels[0].fichiers_archive.size(), 2u);
  EXPECT_EQ(archive_modifiee, 0);
}

}  // namespace
