// The large-volume window's parameters and construction: the estimate, the
// gathering from the mail tab, the duplicate-name question, the size check,
// the JPEG re-encoding, the labels after a build, its texts by language and
// the real modal path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "family/Langues.h"
#include "mail/TForm10.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WidgetProbe.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "tests/workbooks/PhotoOrientee.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ScriptedResponder.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

std::string lit_fichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Incompressible bytes, so that the sizes in the packages are the files' own.
void ecrit_aleatoire(const fs::path& p, std::size_t octets) {
  // Seeded from the size and the length of the name, so each run writes the same bytes. Two files
  // of equal size and name length, such as a.bin and b.bin, are therefore identical, and the tests
  // tell those apart by their entry names.
  std::mt19937 g(static_cast<unsigned>(octets + p.filename().string().size()));
  std::string s(octets, '\0');
  for (auto& c : s) c = static_cast<char>(g());
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

// A photo-like JPEG at full quality, so that a re-encoding shows in its size.
void ecrit_photo(const fs::path& p) {
  jpeg::RgbImage image;
  image.width = 320;
  image.height = 240;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  std::mt19937 g(7);
  // Each pixel is a ramp over its column, 0 to 159, plus noise from 0 to 39, so the sum stays at
  // 198 or less and fits a byte. The noise supplies the fine detail that lower JPEG qualities
  // drop, which makes the sizes differ clearly.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = static_cast<std::uint8_t>((i / 3 % 320) / 2 + g() % 40);
  const auto octets = jpeg::EncodeMemory(image, 100);
  // A failed ASSERT leaves this helper but not the test that called it; the photo would then be
  // missing and the test would fail later on.
  ASSERT_TRUE(octets.ok);
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.value.data()), static_cast<std::streamsize>(octets.value.size()));
}

// The entries of a package, each extracted into `dossier`.
std::vector<std::string> extrait(const fs::path& zip, const fs::path& dossier) {
  std::vector<std::string> noms;
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
  // A package that cannot be opened gives an empty list, so the caller's comparison fails with the
  // missing names instead of crashing.
  if (!z) return noms;
  // The target is wiped first so that files of a package extracted earlier are not taken for this
  // one's.
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  zipkit::EntreeZip t;
  // Entry -1 stands for the archive as a whole, and its index field holds the number of entries,
  // which bounds the loop.
  zipkit::lit_entree_zip(z, -1, &t);
  zipkit::dossier_extraction_zip(z, dossier.string());
  for (int i = 0; i < t.index; ++i) {
    zipkit::EntreeZip e;
    zipkit::lit_entree_zip(z, i, &e);
    EXPECT_EQ(zipkit::extrait_entree_zip(z, i, e.nom), zipkit::ZR_OK) << e.nom;
    noms.push_back(e.nom);
  }
  zipkit::ferme_zip_lecture(z);
  return noms;
}

// The entry names of a package, each checked against its stored CRC.
std::vector<std::string> entrees(const fs::path& zip) {
  // Works like extrait but writes nothing to disk: each entry is checked in place. It serves the
  // tests that care about names and order and not about contents.
  std::vector<std::string> noms;
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
  if (!z) return noms;
  zipkit::EntreeZip t;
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

// Builds the large-volume window without the main window. The program folder, language and size
// limit are globals, so they are saved here and put back in TearDown; left changed, they would
// reach the tests that run afterwards.
class ConstructionGrosEnvoi : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = fs::temp_directory_path() / ("gros_envoi_construction_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(racine);
    fs::create_directories(racine / "programme");
    fs::create_directories(racine / "pieces");
    // The old values are saved before the new ones are set. Limit 0 is the first setting, which
    // the builds below measure as 5000 KB for each package.
    ancien = dossier_installation;
    ancienne_langue = langue_interface;
    ancienne_limite = limite_pieces_jointes;
    dossier_installation = (racine / "programme").string();
    langue_interface = 0;
    limite_pieces_jointes = 0;
  }
  void TearDown() override {
    dossier_installation = ancien;
    langue_interface = ancienne_langue;
    limite_pieces_jointes = ancienne_limite;
    fs::remove_all(racine);
  }
  fs::path piece(const std::string& nom, std::size_t octets) {
    const fs::path p = racine / "pieces" / nom;
    ecrit_aleatoire(p, octets);
    return p;
  }
  // The files handed to the window as the mail tab would, then the work folder filled.
  static void remplit(TForm10& f, const std::vector<fs::path>& fichiers) {
    // Fills the window's list by hand and lets estime_envoi weigh the files and copy them into the
    // work folder. The build reads that folder, so this has to come before a click on Construire.
    f.fichiers_envoi.clear();
    for (const auto& p : fichiers) f.fichiers_envoi.push_back(p.string());
    ASSERT_TRUE(f.estime_envoi());
  }
  static fs::path liste(const TForm10& f) { return f.dossier_liste_archives(); }
  // A build that did not end: no package listed, offered or left anywhere.
  static void sans_paquet(TForm10& f) {
    // A stopped or failed build must look as if it had not begun. Besides the labels and the send
    // button it checks two places on disk: the list folder, and the "_paquets" folder beside the
    // work folder.
    EXPECT_EQ(f.nombre_paquets, 0);
    EXPECT_EQ(f.ListBox13->Items()->Count(), 0);
    EXPECT_FALSE(f.SpeedButton133->Enabled());
    EXPECT_TRUE(fs::is_empty(liste(f)));
    EXPECT_FALSE(fs::exists(temp(f).string() + "_paquets"));
  }
  static fs::path temp(const TForm10& f) { return f.dossier_envoi(); }

  fs::path racine;
  std::string ancien;
  std::int32_t ancienne_langue = 0, ancienne_limite = 0;
};

// From 3000 KB up, item 0 fits 2000 KB a second cut to whole seconds: 9000 gives 4. A non-zero
// item doubles that cut figure, so 9000 gives 8 and not 9. More than 90 seconds shows the fixed
// text: 180000 KB gives 90, and 182000 would give 91. Below 3000 KB the table pins the values
// separately.
TEST(EstimationGrosEnvoi, TheTimeFollowsTheVolumeAndTheQuality) {
  struct Cas {
    std::int32_t volume_ko;
    int qualite;
    const char* texte;
  };
  const Cas cas[] = {
      {0, 0, "0 (S)"},           {999, 0, "0 (S)"},           {1000, 0, "2 (S)"},
      {3000, 0, "1 (S)"},        {3000, 3, "2 (S)"},          {9000, 0, "4 (S)"},
      {9000, 1, "8 (S)"},        {180000, 0, "90 (S)"},       {182000, 0, " X (Minute)"},
      {200000, 0, " X (Minute)"}, {100000, 4, " X (Minute)"}, {90000, 1, "90 (S)"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(texte_duree(estime_duree(c.volume_ko, c.qualite)), c.texte) << c.volume_ko << " KB, item " << c.qualite;
}

TEST_F(ConstructionGrosEnvoi, AWorkFolderThatCannotBeMadeStopsWithAMessageAndTheWindowDoesNotOpen) {
  // A file where the folder tree should go.
  std::ofstream(racine / "programme" / "Archives_R") << "x";
  std::ofstream(racine / "programme" / "garde.txt") << "x";
  // The responder is installed before the window is made because the message comes from the
  // constructor.
  ScriptedResponder repondeur;
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, {IDOK}, nullptr});
  TForm10 f(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(repondeur.Requests().size(), 1u);
  EXPECT_EQ(repondeur.Requests()[0].text, "Le dossier de travail ne peut pas être créé : " + f.dossier_envoi());
  // A constructor cannot return a failure, so this flag tells the caller not to show the window.
  // The file in the way has to stay a file: the program may not clear a path for itself.
  EXPECT_TRUE(f.ouverture_annulee);
  EXPECT_TRUE(fs::exists(racine / "programme" / "garde.txt"));
  EXPECT_TRUE(fs::is_regular_file(racine / "programme" / "Archives_R"));
}

TEST_F(ConstructionGrosEnvoi, ASecondFileOfTheSameNameAsksYesNoOrCancel) {
  fs::create_directories(racine / "pieces" / "un");
  fs::create_directories(racine / "pieces" / "deux");
  std::ofstream(racine / "pieces" / "un" / "a.txt") << "un";
  std::ofstream(racine / "pieces" / "deux" / "a.txt") << "deux";
  std::ofstream(racine / "pieces" / "b.txt") << "b";
  struct Cas {
    int reponse;
    bool fini;
    const char* contenu;
    bool b_copie;
  };
  // The first file is copied when the second of the same name arrives. Yes replaces it, no keeps
  // it and goes on, cancel keeps it and stops. b.txt comes last in the list to show whether the
  // copying went on.
  const Cas cas[] = {{IDYES, true, "deux", true}, {IDNO, true, "un", true}, {IDCANCEL, false, "un", false}};
  for (const Cas& c : cas) {
    TForm10 f(nullptr);
    ScriptedResponder repondeur;
    const std::string source = (racine / "pieces" / "deux" / "a.txt").string();
    repondeur.ExpectMessage(source, "This file already exists, want to replace it to you?", c.reponse);
    // The work folder survives from one case to the next, so it must be emptied here. An a.txt
    // left over would raise a second question, and just one is expected.
    ASSERT_TRUE(f.prepare_dossier_travail());
    EXPECT_EQ(f.remplit_dossier({(racine / "pieces" / "un" / "a.txt").string(), source,
                                 (racine / "pieces" / "b.txt").string()}),
              c.fini);
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(repondeur.Requests()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(lit_fichier(temp(f) / "a.txt"), c.contenu);
    EXPECT_EQ(fs::exists(temp(f) / "b.txt"), c.b_copie);
  }
}

TEST_F(ConstructionGrosEnvoi, AFileOverTheLimitLeavesWithTheMessageAndALargerLimitGathersItAgain) {
  TForm10 f(nullptr);
  // Sizes are compared in whole KB: 5001000 / 1000 = 5001 is over the limit of 5000, while 5000999
  // / 1000 is still 5000.
  const fs::path gros = piece("gros.bin", 5001000);
  const fs::path juste = piece("juste.bin", 5000999);  // 5000 KB: kept, but its package is over: alone
  const fs::path petit = piece("petit.bin", 100000);
  remplit(f, {gros, juste, petit});
  ScriptedResponder repondeur;
  repondeur.ExpectMessage("Fichier-> gros.bin",
                          "Ce fichier dépasse le poids maximum des pièces jointes paramétrés, il ne sera pas "
                          "ajouté dans cette expédition.",
                          IDOK);
  f.SpeedButton138Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The refused file is taken out of the work folder but not out of the window's list, which is
  // what allows it to come back under a larger limit.
  EXPECT_FALSE(fs::exists(temp(f) / "gros.bin"));
  ASSERT_EQ(f.nombre_paquets, 2);
  EXPECT_EQ(extrait(liste(f) / "document_1.zip", racine / "x"), std::vector<std::string>{"juste.bin"});
  EXPECT_EQ(extrait(liste(f) / "document_2.zip", racine / "x"), std::vector<std::string>{"petit.bin"});
  EXPECT_FALSE(f.SpeedButton138->Enabled());

  // 10 MB: the setting changes, Construire comes back and the files are gathered again.
  f.ComboBox1->SetItemIndex(1);
  // Setting the index from code is followed by a direct call to the handler, which stores the new
  // limit, updates the label and enables Construire again.
  f.ComboBox1Change(f.ComboBox1);
  EXPECT_EQ(limite_pieces_jointes, 1);
  EXPECT_EQ(f.Label219->Caption(), "10");
  EXPECT_TRUE(f.SpeedButton138->Enabled());
  f.SpeedButton138Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(f.nombre_paquets, 2);
  // gros.bin is back, so the files were gathered from their sources again. With 10000 KB a
  // package, 5001000 + 5000999 bytes are still too many for one, but juste.bin and petit.bin
  // together are 5100999 and fit.
  EXPECT_EQ(extrait(liste(f) / "document_1.zip", racine / "x"), (std::vector<std::string>{"gros.bin"}));
  EXPECT_EQ(extrait(liste(f) / "document_2.zip", racine / "x"),
            (std::vector<std::string>{"juste.bin", "petit.bin"}));
  EXPECT_FALSE(fs::exists(liste(f) / "document_3.zip"));
}

TEST_F(ConstructionGrosEnvoi, TheLabelsAndValuesAfterABuild) {
  TForm10 f(nullptr);
  // Three packages are expected although b and c add up to exactly 5000000 bytes: the headers of
  // the zip itself push the pair over the limit.
  remplit(f, {piece("a.bin", 3000000), piece("b.bin", 3000000), piece("c.bin", 2000000)});
  f.SpeedButton138Click(nullptr);
  ASSERT_EQ(f.nombre_paquets, 3);
  std::int32_t cumul = 0, dernier = 0;
  for (int i = 1; i <= 3; ++i) {
    // Each package is cut to whole KB before it is added. Adding the bytes first and dividing once
    // could give a larger total than the window shows.
    dernier = static_cast<std::int32_t>(fs::file_size(liste(f) / ("document_" + std::to_string(i) + ".zip")) / 1000);
    cumul += dernier;
  }
  EXPECT_EQ(f.Label215->Caption(), "3 / 3");
  EXPECT_EQ(f.Label207->Caption(), "3");
  EXPECT_EQ(f.Label216->Caption(), std::to_string(dernier));
  EXPECT_EQ(f.cumul_paquets_ko, cumul);
  EXPECT_EQ(f.Label223->Caption(), "8 MB");
  EXPECT_EQ(f.volume_envoi_ko, dernier);  // the last package
  EXPECT_EQ(f.ListBox13->Items()->Count(), 3);
  EXPECT_EQ(f.ListBox13->Items()->Strings(2), "document_3.zip");
  EXPECT_FALSE(f.SpeedButton138->Enabled());
  EXPECT_TRUE(f.SpeedButton133->Enabled());
  EXPECT_FALSE(f.ProgressBar13->Visible());
  EXPECT_FALSE(f.Label209->Visible());
  EXPECT_FALSE(f.Label210->Visible());
  // The finished build clears the request for a rebuild, just as Construire is disabled: there is
  // nothing new to build until a setting changes.
  EXPECT_EQ(f.reconstruction_demandee, 0);
  // No package and no scratch file stays in the work folder or beside it.
  for (const auto& e : fs::directory_iterator(temp(f)))
    EXPECT_TRUE(e.path().extension() == ".bin" || e.path().filename() == "liste_archives") << e.path();
  for (const auto& e : fs::directory_iterator(temp(f).parent_path()))
    EXPECT_EQ(e.path().filename(), "temp") << e.path();
}

TEST_F(ConstructionGrosEnvoi, StoredAndDeflatedFilesKeepTheirOrderAndFillEachPackageUpToTheLimit) {
  TForm10 f(nullptr);
  std::vector<fs::path> fichiers;
  std::vector<std::string> attendus;
  for (int i = 0; i < 24; ++i) {
    // Every third file is a .txt and the others are .jpg, so both kinds are mixed within each
    // package. The letters from a to x rise with the index, which makes the expected order plain.
    const std::string nom = std::string(1, static_cast<char>('a' + i)) + (i % 3 == 0 ? ".txt" : ".jpg");
    fichiers.push_back(piece(nom, 450000 + 1000 * static_cast<std::size_t>(i)));
    attendus.push_back(nom);
  }
  remplit(f, fichiers);
  f.SpeedButton138Click(nullptr);
  ASSERT_GT(f.nombre_paquets, 2);
  std::vector<std::string> vus;
  for (int p = 1; p <= f.nombre_paquets; ++p) {
    const fs::path zip = liste(f) / ("document_" + std::to_string(p) + ".zip");
    const auto noms = extrait(zip, racine / "x");
    const auto taille = fs::file_size(zip);
    // The limit applies to the finished zip on disk, headers included, and not to the sum of the
    // files in it.
    EXPECT_LE(taille, 5000u * 1000u) << zip;
    for (const auto& n : noms) EXPECT_EQ(lit_fichier(racine / "x" / n), lit_fichier(racine / "pieces" / n)) << n;
    vus.insert(vus.end(), noms.begin(), noms.end());
    // Closed only before a file that would not fit.
    if (p < f.nombre_paquets && vus.size() < attendus.size()) {
      const std::string& suivant = attendus[vus.size()];
      // What one more stored entry would cost: its data, a local header of 30 bytes, a central one
      // of 46, and its name in both, so 76 plus twice the name. The end record is already part of
      // taille. The sum must pass the limit, or the package was closed too early.
      EXPECT_GT(taille + fs::file_size(racine / "pieces" / suivant) + 76 + 2 * suivant.size(), 5000u * 1000u) << zip;
    }
  }
  // The packages joined together give the original list, so no file was lost, repeated or moved.
  EXPECT_EQ(vus, attendus);
}

TEST_F(ConstructionGrosEnvoi, AWriteThatFailsSaysSoAndLeavesNoPackage) {
  // The failure is placed at the first write, at the third and further on, so that the clean-up is
  // tried at different stages of a build.
  for (int n : {1, 3, 40}) {
    SCOPED_TRACE(n);
    TForm10 f(nullptr);
    remplit(f, {piece("a.jpg", 3000000), piece("b.bin", 3000000), piece("c.jpg", 3000000)});
    ScriptedResponder repondeur;
    repondeur.ExpectMessage("Les paquets ne peuvent pas être écrits dans : " + f.dossier_liste_archives(), IDOK);
    // Armed after the work folder is filled, so that it strikes the build, and turned off right
    // after the click so that the next round starts without it.
    zipkit::echec_ecriture_zip_pour_tests(n);
    f.SpeedButton138Click(nullptr);
    zipkit::echec_ecriture_zip_pour_tests(0);
    EXPECT_EQ(repondeur.Pending(), 0u);
    sans_paquet(f);
    EXPECT_EQ(fs::file_size(temp(f) / "b.bin"), 3000000u);
  }
}

TEST_F(ConstructionGrosEnvoi, EscapeDuringTheBuildLeavesNoPackageAndKeepsTheFiles) {
  TForm10 f(nullptr);
  remplit(f, {piece("a.jpg", 3000000), piece("b.bin", 3000000), piece("c.jpg", 3000000)});
  ScriptedResponder repondeur;
  repondeur.ExpectMessage("La construction des paquets a été arrêtée ; les fichiers à expédier sont gardés.\n", IDOK);
  // The click returns once the build is over, so the key is posted beforehand and the build has to
  // look at its waiting input while it runs.
  UserInput::PostKey(&f, VK_ESCAPE);  // pressed as the build starts
  f.SpeedButton138Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  sans_paquet(f);
  for (const char* nom : {"a.jpg", "b.bin", "c.jpg"}) EXPECT_EQ(fs::file_size(temp(f) / nom), 3000000u) << nom;
  // Built again without a key, every file is packed.
  f.SpeedButton138Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The same window builds again, so the stop must not leave its mark on the next build. Any two
  // of the 3 MB files pass the limit, hence three packages.
  EXPECT_EQ(f.nombre_paquets, 3);
}

TEST_F(ConstructionGrosEnvoi, OnlyJpegNamesAreReEncodedOnceUnderTheirOwnNames) {
  // The extension is in capitals on purpose: the choice of which files to re-encode may not depend
  // on case.
  ecrit_photo(racine / "pieces" / "photo.JPG");
  const fs::path bmp = piece("plan.bmp", 20000);
  const fs::path doc = piece("note.doc", 20000);
  const std::string source = lit_fichier(racine / "pieces" / "photo.JPG");
  std::vector<std::size_t> tailles;
  // The first and last qualities are tried, each in a new window, so that the second pass starts
  // from the source photo and not from the first result.
  for (int item : {0, 7}) {
    TForm10 f(nullptr);
    remplit(f, {racine / "pieces" / "photo.JPG", bmp, doc});
    f.CheckBox11->SetChecked(true);  // its click sets item 4
    EXPECT_TRUE(f.ComboBox14->Enabled());
    EXPECT_EQ(f.ComboBox14->ItemIndex(), 4);
    EXPECT_EQ(f.Label224->Caption(), "(Moyenne)");
    f.ComboBox14->SetItemIndex(item);
    f.ComboBox14Change(f.ComboBox14);
    EXPECT_EQ(f.Label224->Caption(), item == 0 ? "(Haute)" : "(Basse)");
    EXPECT_EQ(f.reconstruction_demandee, 1);
    f.SpeedButton138Click(nullptr);
    ASSERT_EQ(f.nombre_paquets, 1);
    const fs::path x = racine / ("x" + std::to_string(item));
    // The files were handed over as photo, plan, note but are packed by name. The re-encoded photo
    // takes its own place in that order, under its unchanged name.
    EXPECT_EQ(extrait(liste(f) / "document_1.zip", x), (std::vector<std::string>{"note.doc", "photo.JPG", "plan.bmp"}));
    const std::string recode = lit_fichier(x / "photo.JPG");
    EXPECT_NE(recode, source);
    const auto info = jpeg::ReadInfoFile((x / "photo.JPG").string());
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.value.width, 320);
    EXPECT_EQ(info.value.height, 240);
    tailles.push_back(recode.size());
    EXPECT_EQ(lit_fichier(x / "plan.bmp"), lit_fichier(bmp));
    EXPECT_EQ(lit_fichier(x / "note.doc"), lit_fichier(doc));
    // The source and the work folder keep no scratch picture.
    EXPECT_EQ(lit_fichier(temp(f) / "photo.JPG"), source);
    EXPECT_FALSE(fs::exists(temp(f) / "prov.jpg"));
    EXPECT_FALSE(fs::exists(racine / "pieces" / "prov.jpg"));
  }
  // Quality 95 at item 0 is below the source's 100, and quality 25 far below.
  EXPECT_LT(tailles[0], source.size());
  // A factor of two and not just "smaller": this would fail if the chosen item were ignored and
  // both builds used nearby qualities.
  EXPECT_LT(tailles[1] * 2, tailles[0]);
}

TEST_F(ConstructionGrosEnvoi, AReencodedPortraitIsUprightInItsPixelsWithNoTag) {
  fs::create_directories(racine / "pieces");
  ostrel_test::ecrit_portrait_couche(racine / "pieces" / "portrait.jpg");
  TForm10 f(nullptr);
  remplit(f, {racine / "pieces" / "portrait.jpg"});
  // Checking the box already selects an item, so no quality has to be chosen here.
  f.CheckBox11->SetChecked(true);
  f.SpeedButton138Click(nullptr);
  ASSERT_EQ(f.nombre_paquets, 1);
  const fs::path x = racine / "x";
  EXPECT_EQ(extrait(liste(f) / "document_1.zip", x), (std::vector<std::string>{"portrait.jpg"}));
  // The picture is stored lying down with a tag that tells viewers to turn it. Re-encoding drops
  // the tag, so the pixels themselves have to be turned first or the portrait would arrive on its
  // side.
  EXPECT_TRUE(ostrel_test::portrait_debout(x / "portrait.jpg"));
}

TEST_F(ConstructionGrosEnvoi, TheTextsOfEachLanguageAndTheirValueLabelsFitWithoutOverlap) {
  struct Cas {
    int langue;
    const char* titre;
    const char* construire;
    const char* section;
    int gauche223, gauche227;
  };
  // The last two numbers are the left edges of two value labels. They differ by language because
  // each value has to start after a caption whose length changes with the translation.
  const Cas cas[] = {
      {0, "Ostrel expédition à gros volume", "Construire", "Paramètres", 158, 184},
      {1, "Ostrel expedition to thick volume", "Construct ", "Parameters", 128, 160},
      {2, "Ostrel spedizione a grosso volume", "Costruire ", "Parametri", 195, 176},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.langue);
    // Set before the window is made, and a new window is made for each language, since the
    // captions are read right after construction.
    langue_interface = c.langue;
    TForm10 f(nullptr);
    EXPECT_EQ(f.Caption(), c.titre);
    EXPECT_EQ(f.SpeedButton138->Caption(), c.construire);
    EXPECT_EQ(f.Label2->Caption(), c.section);
    EXPECT_EQ(f.Label223->Left(), c.gauche223);
    EXPECT_EQ(f.Label227->Left(), c.gauche227);
    EXPECT_EQ(f.ClientWidth(), 600);
    EXPECT_EQ(f.ClientHeight(), 470);
    // The parameters and construction sections, above the sending section, and
    // the bottom row: inside the window, none over another, Envoyer's place kept.
    std::vector<TControl*> controles;
    for (const char* nom : {"Label217", "Label2", "CheckBox11", "ComboBox14", "Label224", "Label206", "ComboBox1",
                            "Label219", "Label220", "Label3", "Label203", "Label204", "Label226", "Label227",
                            "Label205", "Label215", "Label214", "Label216", "Label225", "Label221", "Label207",
                            "Label222", "Label223", "Label209", "Label210", "ProgressBar13", "ListBox13",
                            "SpeedButton138", "SpeedButton135", "SpeedButton13400", "SpeedButton137"}) {
      // The controls are looked up by name, so renaming one makes this null. The assertion stops
      // there, before the pointer is used.
      auto* ctl = dynamic_cast<TControl*>(f.FindComponent(nom));
      ASSERT_NE(ctl, nullptr) << nom;
      controles.push_back(ctl);
      // A top of 425 marks the bottom row, which may reach down to 455. Everything else has to end
      // by 330, where the space for the sending section begins.
      const bool bas = ctl->Top() == 425;
      EXPECT_LE(ctl->Top() + ctl->Height(), bas ? 455 : 330) << nom;
      EXPECT_LE(ctl->Left() + ctl->Width(), 600) << nom;
      if (bas) {
        // In the bottom row the strip from 136 to 246 is kept for Envoyer, so each button must lie
        // wholly to its left or wholly to its right.
        EXPECT_TRUE(ctl->Left() + ctl->Width() <= 136 || ctl->Left() >= 246) << nom;
      }
    }
    for (std::size_t i = 0; i < controles.size(); ++i)
      for (std::size_t j = i + 1; j < controles.size(); ++j) {
        const TControl *a = controles[i], *b = controles[j];
        // Two rectangles are apart when one ends before the other begins, across or down; touching
        // edges count as apart. Each pair is compared once, since j starts after i.
        const bool separes = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                             a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
        EXPECT_TRUE(separes) << a->Name() << " over " << b->Name();
      }
  }
}

TEST_F(ConstructionGrosEnvoi, TheWorkFolderIsAbsoluteAndMadeBelowTheProgramFolder) {
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  EXPECT_TRUE(fs::path(f.dossier_envoi()).is_absolute());
  EXPECT_TRUE(fs::is_directory(f.dossier_envoi()));
  EXPECT_TRUE(fs::is_directory(f.dossier_liste_archives()));
  // Nothing is left in the program folder itself but the work folder's tree.
  for (const auto& e : fs::directory_iterator(racine / "programme")) EXPECT_EQ(e.path().filename(), "Archives_R");
}

TEST_F(ConstructionGrosEnvoi, PackagesCloseBeforeTheFileThatWouldCarryThemOverTheLimit) {
  struct Cas {
    std::vector<std::size_t> tailles;
    std::vector<std::vector<std::string>> paquets;
  };
  // Two files of 3 MB pass the limit together, while two of 2 MB fit and a third does not. The
  // file of 7 MB is over the limit by itself and still gets a package of its own:
  // construit_paquets packs what it finds, and the refusal of large files belongs to the
  // Construire button.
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
    for (std::size_t i = 0; i < c.tailles.size(); ++i) fichiers.push_back(piece("a" + std::to_string(i) + ".bin", c.tailles[i]).string());
    f.remplit_dossier(fichiers);
    ASSERT_EQ(f.construit_paquets(5000 * 1000), static_cast<int>(c.paquets.size()));
    for (std::size_t p = 0; p < c.paquets.size(); ++p)
      EXPECT_EQ(entrees(liste(f) / ("document_" + std::to_string(p + 1) + ".zip")), c.paquets[p]);
    // One number past the last package must be free, so a stale or empty extra package would be
    // noticed.
    EXPECT_FALSE(fs::exists(liste(f) / ("document_" + std::to_string(c.paquets.size() + 1) + ".zip")));
    EXPECT_FALSE(fs::exists(fs::path(f.dossier_envoi()) / "document_1.zip"));
    EXPECT_EQ(f.ListBox13->Items()->Count(), static_cast<int>(c.paquets.size()));
    fs::remove_all(racine / "pieces");
    fs::create_directories(racine / "pieces");
  }
}

TEST_F(ConstructionGrosEnvoi, PackagesPutInPlaceInSeveralSeriesAreAllListedInOrderOrNoneIsKept) {
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  constexpr int kPaquets = 70;  // more than two series
  std::vector<std::string> fichiers;
  // Numbering from 100 keeps the names at three digits, so sorting by name and counting give the
  // same order. At 10000 bytes each, two files would pass the limit of 15000, which makes exactly
  // one package for each file.
  for (int i = 0; i < kPaquets; ++i) fichiers.push_back(piece("a" + std::to_string(100 + i) + ".bin", 10000).string());
  f.remplit_dossier(fichiers);
  {
    // A write failing in the last series leaves no package of the earlier ones.
    ScriptedResponder repondeur;
    repondeur.ExpectMessage("Les paquets ne peuvent pas être écrits dans : " + f.dossier_liste_archives(), IDOK);
    zipkit::echec_ecriture_zip_pour_tests(2650);  // about the 66th package's, past two series placed
    // Returns 0 although earlier series had already been moved into place: they have to be taken
    // away again, so that the user is not left with part of a sending.
    EXPECT_EQ(f.construit_paquets(15000), 0);
    zipkit::echec_ecriture_zip_pour_tests(0);
    EXPECT_EQ(repondeur.Pending(), 0u);
    sans_paquet(f);
  }
  // The same window and the same work folder are used again, which shows that the failed attempt
  // left the gathered files intact.
  ASSERT_EQ(f.construit_paquets(15000), kPaquets);
  ASSERT_EQ(f.ListBox13->Items()->Count(), kPaquets);
  for (int p = 0; p < kPaquets; ++p) {
    const std::string nom = "document_" + std::to_string(p + 1) + ".zip";
    EXPECT_EQ(f.ListBox13->Items()->Strings(p), nom);
    EXPECT_EQ(entrees(liste(f) / nom), std::vector<std::string>{"a" + std::to_string(100 + p) + ".bin"});
  }
  EXPECT_EQ(f.Label207->Caption(), std::to_string(kPaquets));
  EXPECT_EQ(std::distance(fs::directory_iterator(liste(f)), fs::directory_iterator()), kPaquets);  // nothing else
}

TEST_F(ConstructionGrosEnvoi, AnArchiveIsUnpackedWhateverItsNameAndItsSubFoldersAreSent) {
  const std::string a = piece("a.txt", 1000).string();
  const std::string b = piece("b.txt", 1000).string();
  // A real archive under a name that does not say so. Together with zipper.txt, which has "zip" in
  // its name but random contents, it shows that the bytes decide and not the name.
  const fs::path archive = racine / "pieces" / "lot.dat";
  zipkit::HZIP w = zipkit::cree_zip(archive.string());
  ASSERT_NE(w, nullptr);
  zipkit::ajoute_fichier_zip(w, "a.txt", a);
  zipkit::ajoute_fichier_zip(w, "sous/b.txt", b);
  // The archive's directory is written on closing, so it cannot be read before this succeeds.
  ASSERT_EQ(zipkit::ferme_zip_ecriture(w), zipkit::ZR_OK);
  const std::string zip_de_nom = piece("zipper.txt", 500).string();  // "zip" in the name, not an archive
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  // The third path does not exist and is passed over, while the others are still gathered.
  f.remplit_dossier({archive.string(), zip_de_nom, (racine / "absent.txt").string()});
  ASSERT_EQ(f.construit_paquets(5000 * 1000), 1);
  // lot.dat does not appear itself, just what it held, with the sub-folder kept in the entry's
  // name.
  EXPECT_EQ(entrees(liste(f) / "document_1.zip"), (std::vector<std::string>{"a.txt", "sous/b.txt", "zipper.txt"}));
}

// The same window opened from a running main window, from which it takes its files and its
// subject. The limit is reset before the base class tears down, because the global would outlive
// the test.
class ConstructionGrosEnvoiFenetre : public ostrel_test::FenetreTest {
 protected:
  void TearDown() override {
    limite_pieces_jointes = 0;
    FenetreTest::TearDown();
  }
  fs::path piece(const std::string& nom, std::size_t octets) {
    const fs::path p = racine / "pieces" / nom;
    ecrit_aleatoire(p, octets);
    return p;
  }
};

TEST_F(ConstructionGrosEnvoiFenetre, TheTickedFilesOfTheMailTabAreWeighedAndFillTheWorkFolder) {
  TForm1& f = demarre();
  f.ajoute_piece(piece("a.bin", 2500000).string(), true);
  f.ajoute_piece(piece("b.bin", 1600000).string(), false);
  f.ajoute_piece(piece("c.bin", 1999).string(), true);
  f.ajoute_piece((racine / "pieces" / "absent.bin").string(), true);
  TForm10 g(nullptr);
  EXPECT_FALSE(g.ouverture_annulee);
  // Two files count: 2500000 / 1000 = 2500 and 1999 / 1000 = 1, so 2501 KB. The unticked one is
  // left out, and so is the absent one although it is ticked. From this volume follow the "2 MB"
  // and, at 2000 KB a second, the "1 (S)" below.
  EXPECT_EQ(g.volume_envoi_ko, 2501);
  EXPECT_EQ(g.Label204->Caption(), "2 MB (Avant paquetage) ");
  EXPECT_EQ(g.Label227->Caption(), "1 (S)");
  EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label119"))->Caption(), "Pièce jointe : 2 fichier (s)");
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(g.dossier_envoi())) noms.push_back(e.path().filename().string());
  // Directory order is not defined, so the names are sorted before they are compared.
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"a.bin", "c.bin", "liste_archives"}));
}

TEST_F(ConstructionGrosEnvoiFenetre, CancelAtADuplicateNameKeepsTheWindowClosed) {
  TForm1& f = demarre();
  fs::create_directories(racine / "pieces" / "autre");
  std::ofstream(racine / "pieces" / "a.txt") << "un";
  std::ofstream(racine / "pieces" / "autre" / "a.txt") << "deux";
  f.ajoute_piece((racine / "pieces" / "a.txt").string(), true);
  f.ajoute_piece((racine / "pieces" / "autre" / "a.txt").string(), true);
  // No ShowModal is expected: the responder fails the test on one.
  repondeur.ExpectMessage((racine / "pieces" / "autre" / "a.txt").string(),
                          "This file already exists, want to replace it to you?", IDCANCEL);
  f.ouvre_module_gros_envoi();
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(ConstructionGrosEnvoiFenetre, TheSubjectIsKeptAndTheHelpAndFolderButtonsOpenTheirs) {
  TForm1& f = demarre();
  dynamic_cast<TEdit*>(f.FindComponent("Edit10"))->SetText("Collection été");
  f.ajoute_piece(piece("a.bin", 1000).string(), true);
  // The function runs in place of the modal loop, while the window exists and Form10 points to it.
  // After ouvre_module_gros_envoi returns, the pointer must be null again so that nothing uses the
  // destroyed window.
  repondeur.ExpectShowModal("Form10", [&](TCustomForm* boite) {
    auto* g = dynamic_cast<TForm10*>(boite);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Form10, g);
    EXPECT_EQ(g->objet_memorise, "Collection été");
    // The help window is modal inside this one, so its expectation is queued here, just before the
    // click that opens it.
    repondeur.ExpectShowModal("Form12");
    g->SpeedButton137Click(nullptr);
    EXPECT_EQ(sujet_aide, 9);
    // Emptied so that the count of 1 belongs to the folder button and not to something launched
    // earlier.
    lanceur.calls.clear();
    g->SpeedButton13400Click(nullptr);
    ASSERT_EQ(lanceur.calls.size(), 1u);
    EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"xdg-open", g->dossier_liste_archives()}));
    g->SpeedButton135Click(nullptr);
  });
  f.ouvre_module_gros_envoi();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(Form10, nullptr);
}

// The real modal path, without the responder: a timer closes the window.
TEST_F(ConstructionGrosEnvoiFenetre, TheRealModalWindowClosesByItsButtonAndItsCloseBox) {
  TForm1& f = demarre();
  f.Show();
  f.ajoute_piece(piece("a.bin", 3000000).string(), true);
  f.ajoute_piece(piece("b.bin", 3000000).string(), true);
  // Without a responder ShowModal runs its real event loop. The fixture's responder is remembered
  // because it has to be put back before the test ends.
  DialogResponder* avant = GetDialogResponder();
  SetDialogResponder(nullptr);
  int fermetures = 0;
  // Starts at -1, a value no build gives, so a timer that did not reach the window cannot pass for
  // a result.
  int paquets = -1;
  std::function<void(TForm10*)> facon;
  TTimer minuterie(&f);
  // ouvre_module_gros_envoi blocks until the window closes, so whatever is done to the window must
  // come from a timer running inside its loop. It belongs to the main window and polls every 20
  // ms.
  minuterie.SetInterval(20);
  minuterie.OnTimer = [&](TObject*) {
    // The timer may fire before the window exists or is really modal. Acting on it then would
    // close something not yet open, so those ticks do nothing and a later one does the work.
    if (Form10 && Form10->Visible() && WidgetProbe::WindowModal(Form10)) {
      ++fermetures;
      Form10->SpeedButton138Click(nullptr);
      paquets = Form10->nombre_paquets;
      facon(Form10);
    }
  };
  const std::function<void(TForm10*)> facons[] = {
      [](TForm10* g) { UserInput::Click(g->SpeedButton135); },
      [](TForm10* g) { UserInput::CloseBox(g); },
  };
  for (const auto& fc : facons) {
    // Set before the window opens, since the timer calls it from within the next line but one.
    facon = fc;
    const int avant_fermetures = fermetures;
    f.ouvre_module_gros_envoi();
    // Exactly one closing for each opening. Had the click on the button or the close box not ended
    // the loop, later ticks would have raised the count or the call would not have returned.
    EXPECT_EQ(fermetures, avant_fermetures + 1);
    EXPECT_EQ(paquets, 2);
    EXPECT_FALSE(WidgetProbe::AnyWindowModal());
  }
  // The timer is stopped before the responder returns, so no late tick runs during the tear-down.
  minuterie.SetEnabled(false);
  SetDialogResponder(avant);
}

}  // namespace
