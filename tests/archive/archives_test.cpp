// The archive page in a real program folder: archiving a workbook, opening,
// editing and rebuilding an archive, unpacking it, the archive files and the
// external folder, with real archives and JPEG files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "archive/TForm5.h"
#include "archive/TImageForm.h"
#include "family/Langues.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FichiersTest.h"
#include "tests/platform/zipkit/RawZip.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/TablesNoms.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

using ostrel_test::FichiersTest;

const char* const reussite = "L'archivage de ce classeur a été effectué avec succès !\n";
const char* const question_reconstruire = "Cette archive a été modifiée !\nvoulez vous la reconstruire ?\n";

// Encodes an 80 x 60 image whose bytes follow i * 7 + graine * 13, cut to eight bits. Tests call
// it again with the same seed to get the bytes to compare with, and use different seeds for files
// that must be told apart: the first byte is 13 for seed 1 and 26 for seed 2.
std::string jpeg_reel(int graine) {
  jpeg::RgbImage image;
  image.width = 80;
  image.height = 60;
  image.pixels.resize(80 * 60 * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = static_cast<std::uint8_t>(i * 7 + graine * 13);
  const auto encoded = jpeg::EncodeMemory(image);
  EXPECT_TRUE(encoded.ok);
  return std::string(encoded.value.begin(), encoded.value.end());
}

// The entries of an archive: name -> bytes.
std::map<std::string, std::string> contenu_zip(const fs::path& archive) {
  // A map holds one value per name, so archives with repeated names are compared through
  // fiches_zip instead. An archive that cannot be opened gives an empty map, the same result as
  // one without entries.
  std::map<std::string, std::string> entrees;
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive.string());
  if (!zip) return entrees;
  char modele[] = "/tmp/ostrel-lecture-XXXXXX";
  const std::string sortie = ::mkdtemp(modele);
  zipkit::dossier_extraction_zip(zip, sortie);
  zipkit::EntreeZip e;
  // Index -1 asks about the archive as a whole: e.index then holds the number of entries.
  zipkit::lit_entree_zip(zip, -1, &e);
  const int n = e.index;
  for (int i = 0; i < n; ++i) {
    zipkit::lit_entree_zip(zip, i, &e);
    // A folder entry has no bytes to unpack; it is kept under its name with an empty value so that
    // it still counts in the size of the map.
    if (e.dossier) {
      entrees[e.nom] = "";
      continue;
    }
    zipkit::extrait_entree_zip(zip, i, e.nom);
    entrees[e.nom] = FichiersTest::lit_texte(fs::path(sortie) / e.nom);
  }
  zipkit::ferme_zip_lecture(zip);
  fs::remove_all(sortie);
  return entrees;
}

// Builds an archive from name -> bytes. std::map iterates in name order, so the entries are added
// sorted by name, whatever order the caller wrote them in; a test that reads an entry by index
// depends on this. A failed ASSERT leaves this helper but not the test that called it.
void cree_zip(const fs::path& archive, const std::map<std::string, std::string>& entrees) {
  char modele[] = "/tmp/ostrel-source-XXXXXX";
  const std::string source = ::mkdtemp(modele);
  fs::create_directories(archive.parent_path());
  zipkit::HZIP zip = zipkit::cree_zip(archive.string());
  ASSERT_NE(zip, nullptr);
  int k = 0;
  for (const auto& [nom, octets] : entrees) {
    // The source files are named 0, 1, 2 and so on, so an entry such as croquis/c.jpg needs no
    // sub-folder here; its stored name is passed to the kit separately.
    const fs::path f = fs::path(source) / std::to_string(k++);
    FichiersTest::ecrit_texte(f, octets);
    ASSERT_EQ(zipkit::ajoute_fichier_zip(zip, nom, f.string()), zipkit::ZR_OK) << nom;
  }
  ASSERT_EQ(zipkit::ferme_zip_ecriture(zip), zipkit::ZR_OK);
  fs::remove_all(source);
}

// Fixture for the tests that need the main window in a program folder. After the base set-up it
// clears the archive state and the name tables, and sets language 0 so that the boxes match the
// French texts expected. Boxes are announced to repondeur before the click that opens them, in the
// order they will appear; Pending() at 0 shows that none of those announced is left over.
class Archives : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    reinitialise_etat_archives();
    reinitialise_tables_noms();
    langue_interface = 0;
  }
  void TearDown() override {
    // A test that leaves early on a failed ASSERT may still have the write failure armed; clearing
    // it here keeps it out of the next test.
    zipkit::echec_ecriture_zip_pour_tests(0);
    FenetreTest::TearDown();
  }

  // The year is written into both paths, so the tests count on the window starting on 2026.
  fs::path annee_e() const { return dossier / "Archives_E" / "2026"; }
  fs::path travail() const { return dossier / "Archives_R" / "2026" / "temp"; }

  // Tests put their workbooks and archives on disk before this call, because the lists are filled
  // from what is there by then. A box that comes up while the lists are filled must be announced
  // before it too.
  TForm1& ouvre_page() {
    TForm1& f = demarre();
    f.PageControl2->SetActivePage(f.TabSheet5);
    return f;
  }

  // Highlights `nom` in the archive list and opens it as a double click does.
  void ouvre_archive(TForm1& f, const std::string& nom) {
    const int i = f.CheckListBox1->Items()->IndexOf(nom);
    ASSERT_GE(i, 0) << nom;
    f.CheckListBox1->SetItemIndex(i);
    f.CheckListBox1DblClick(nullptr);
    // archive_ouverte takes the name even when the unpacking is refused or stopped: the tests on
    // an oversized archive and on Escape pass through here as well. This check therefore says
    // which archive was asked for, not that its files are there.
    ASSERT_EQ(archive_ouverte, nom);
  }

  // Every line is set, selected or not, so an earlier selection goes away. A name that is not in
  // the list is passed over without an error.
  void selectionne_contenu(TForm1& f, const std::set<std::string>& noms) {
    for (int k = 0; k < f.ListBox6->Items()->Count(); ++k)
      f.ListBox6->SetSelected(k, noms.count(f.ListBox6->Items()->Strings(k)) > 0);
  }

  // The workstation pane of "-> Autre" on `d`, with `noms` selected.
  void choisit_poste(TForm1& f, const fs::path& d, const std::set<std::string>& noms) {
    ASSERT_TRUE(f.DirectoryListBox3->SetDirectory(d.string()));
    f.FileListBox3->SetMultiSelect(true);
    // The folder tree and the file list are each pointed at the folder. With an empty `noms` every
    // line is deselected, which some tests use to choose a folder and no file.
    ASSERT_TRUE(f.FileListBox3->SetDirectory(d.string()));
    for (int k = 0; k < f.FileListBox3->Items()->Count(); ++k)
      f.FileListBox3->SetSelected(k, noms.count(f.FileListBox3->Items()->Strings(k)) > 0);
  }

  // Queues the answer to the information box: SpeedButton1 agrees to the archive, SpeedButton2
  // cancels it. Call it before the click that opens the box. The lambda runs after this function
  // has returned, hence the capture of `creer` by value.
  void accepte_form5(bool creer = true) {
    repondeur.ExpectShowModal("Form5", [creer](TCustomForm* boite) {
      auto* f5 = dynamic_cast<TForm5*>(boite);
      ASSERT_NE(f5, nullptr);
      if (creer) f5->SpeedButton1Click(nullptr);
      else f5->SpeedButton2Click(nullptr);
    });
  }

  // The title is built from archive_ouverte at the time of this call, so the archive must already
  // be open.
  void reconstruit_oui() {
    repondeur.ExpectMessage("Archive-> " + archive_ouverte, question_reconstruire, IDYES);
  }
  // "Ajout" of a workstation file plus.txt to the open archive, then the rebuild.
  void ajoute_et_reconstruit(TForm1& f) {
    FichiersTest::ecrit_texte(racine / "poste" / "plus.txt", "plus");
    f.PageControl6->SetActivePage(f.TabSheet11);
    choisit_poste(f, racine / "poste", {"plus.txt"});
    f.SpeedButton125Click(nullptr);
    // The add itself asks nothing. Both boxes announced here belong to the rebuild click and come
    // in this order: the question, then the success text under an empty title.
    reconstruit_oui();
    repondeur.ExpectMessage("", reussite, IDOK);
    f.SpeedButton126Click(nullptr);
  }
};

// Follows a workbook from the list to the finished archive: three files offered, one unchecked,
// two stored. The checklist works with full paths while the archive holds bare names, and the
// stored bytes are compared with the originals.
TEST_F(Archives, AWorkbookIsArchivedWithExactlyItsCheckedFilesAndTheBoxSaysHowMuch) {
  const fs::path classeur = dossier / "Images" / "2026" / "Printemps";
  FichiersTest::ecrit_texte(classeur / "a.jpg", jpeg_reel(1));
  FichiersTest::ecrit_texte(classeur / "b.jpg", jpeg_reel(2));
  FichiersTest::ecrit_texte(classeur / "notes.txt", std::string(4500, 'n'));
  // prov.bmp and pstat7.000 lie in the workbook folder but must not be offered: five files on disk
  // give three lines in the checklist.
  FichiersTest::ecrit_texte(classeur / "prov.bmp", "prov");
  FichiersTest::ecrit_texte(classeur / "pstat7.000", "stat");
  TForm1& f = ouvre_page();
  const int i = f.ListBox5->Items()->IndexOf("Printemps");
  ASSERT_GE(i, 0);
  f.ListBox5->SetItemIndex(i);
  f.ListBox5Click(nullptr);
  ASSERT_EQ(f.CheckListBox3->Items()->Count(), 3);
  EXPECT_EQ(fichiers_coches, 3);
  const int b = f.CheckListBox3->Items()->IndexOf((classeur / "b.jpg").string());
  ASSERT_GE(b, 0);
  // The test changes the check and then calls the handler itself; the count must go from 3 to 2
  // with it.
  f.CheckListBox3->SetChecked(b, false);
  f.CheckListBox3ClickCheck(nullptr);
  EXPECT_EQ(fichiers_coches, 2);

  repondeur.ExpectShowModal("Form5", [](TCustomForm* boite) {
    auto* f5 = dynamic_cast<TForm5*>(boite);
    ASSERT_NE(f5, nullptr);
    EXPECT_EQ(f5->Label11->Caption(), "Printemps.zip");
    EXPECT_EQ(f5->Label7->Caption(), "Printemps");
    EXPECT_EQ(f5->Label8->Caption(), "2");
    EXPECT_EQ(f5->Label10->Caption(), "2 (S)");
    f5->SpeedButton1Click(nullptr);
  });
  repondeur.ExpectMessage("", reussite, IDOK);
  f.SpeedButton23Click(nullptr);
  const auto entrees = contenu_zip(annee_e() / "Printemps.zip");
  EXPECT_EQ(entrees.size(), 2u);
  EXPECT_EQ(entrees.at("a.jpg"), jpeg_reel(1));
  EXPECT_EQ(entrees.at("notes.txt"), std::string(4500, 'n'));
  EXPECT_EQ(f.CheckListBox1->Items()->IndexOf("Printemps.zip"), 0);
  EXPECT_EQ(repondeur.Pending(), 0u);

  // A second try keeps the first archive as it is.
  const std::string avant = FichiersTest::lit_texte(annee_e() / "Printemps.zip");
  accepte_form5();
  // The information box is accepted first and the name clash is told after it, so both are
  // announced again for the second try.
  repondeur.ExpectMessage("Printemps.zip",
                          "Il existe déjà une Archive du même Nom pour cette année !\nVeuillez renommer l'archive "
                          "déjà existante.\n",
                          IDOK);
  f.SpeedButton23Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Printemps.zip"), avant);
}

TEST_F(Archives, AFailedArchivingSaysSoAndLeavesNoFile) {
  FichiersTest::ecrit_texte(dossier / "Images" / "2026" / "Hivernale" / "a.txt", std::string(400000, 'a'));
  TForm1& f = ouvre_page();
  f.ListBox5->SetItemIndex(f.ListBox5->Items()->IndexOf("Hivernale"));
  f.ListBox5Click(nullptr);
  fs::remove_all(annee_e());  // a missing year folder is made again
  // A non-zero value makes the kit's archive writes fail, 0 puts them back to normal. It is armed
  // after the window is up and the workbook chosen, so that the archiving alone meets it.
  zipkit::echec_ecriture_zip_pour_tests(2);
  accepte_form5();
  // Two boxes follow each other: the year has no archive to list, then the failure itself is told.
  repondeur.ExpectMessage("Message de Ostrel", "Aucune archive trouvée pour l'année sélectionnée!\n", IDOK);
  repondeur.ExpectMessage("",
                          "L'archive n'a pas pu être écrite (disque plein ou fichier illisible) !\nAucune archive "
                          "n'a été créée.\n",
                          IDOK);
  f.SpeedButton23Click(nullptr);
  zipkit::echec_ecriture_zip_pour_tests(0);
  ASSERT_TRUE(fs::is_directory(annee_e()));
  // An empty folder rules out a partial Hivernale.zip as well as a temporary file under another
  // name.
  EXPECT_TRUE(fs::is_empty(annee_e()));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, EscapeDuringThePackingLeavesNoArchiveAndTheFilesAsTheyWere) {
  const fs::path classeur = dossier / "Images" / "2026" / "Hivernale";
  FichiersTest::ecrit_texte(classeur / "a.txt", std::string(400000, 'a'));
  FichiersTest::ecrit_texte(classeur / "b.txt", "b");
  TForm1& f = ouvre_page();
  f.ListBox5->SetItemIndex(f.ListBox5->Items()->IndexOf("Hivernale"));
  f.ListBox5Click(nullptr);
  // The key is posted to the main window, not to the box, and after the create button has been
  // handled. It is then waiting when the packing begins, and cannot be taken as an answer to the
  // box.
  repondeur.ExpectShowModal("Form5", [&f](TCustomForm* boite) {
    dynamic_cast<TForm5*>(boite)->SpeedButton1Click(nullptr);
    UserInput::PostKey(&f, VK_ESCAPE);  // pressed as the packing starts
  });
  repondeur.ExpectMessage("Message de Ostrel", "Aucune archive trouvée pour l'année sélectionnée!\n", IDOK);
  repondeur.ExpectMessage("", "L'archivage a été arrêté (Echap) !\nAucune archive n'a été créée.\n", IDOK);
  f.SpeedButton23Click(nullptr);
  EXPECT_FALSE(fs::exists(annee_e() / "Hivernale.zip"));
  // Whether the year folder itself remains is left open; a file inside it is what would fail the
  // test. The exists() test comes first because fs::is_empty throws on a missing path.
  EXPECT_TRUE(!fs::exists(annee_e()) || fs::is_empty(annee_e()));
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "a.txt"), std::string(400000, 'a'));
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "b.txt"), "b");
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, TheBoxClosedWithoutAButtonOrWithAnnulerMakesNoArchive) {
  FichiersTest::ecrit_texte(dossier / "Images" / "2026" / "Estivale" / "a.jpg", jpeg_reel(1));
  TForm1& f = ouvre_page();
  f.ListBox5->SetItemIndex(f.ListBox5->Items()->IndexOf("Estivale"));
  f.ListBox5Click(nullptr);
  // Closing the box without a button must count as a refusal, so accord_archive has to be 0
  // afterwards. The same workbook is then tried again with the cancel button, and neither attempt
  // may write Estivale.zip.
  repondeur.ExpectShowModal("Form5", [](TCustomForm* boite) { boite->Close(); });
  f.SpeedButton23Click(nullptr);
  EXPECT_EQ(accord_archive, 0);
  accepte_form5(false);
  f.SpeedButton23Click(nullptr);
  EXPECT_FALSE(fs::exists(annee_e() / "Estivale.zip"));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// Pins both limits from either side. Volumes up to 10000 stay in KB, and 10001 becomes 10001 /
// 1000 = 10 MB. Times up to 90 stay in seconds, and 91 becomes 91 / 60 = 1 minute; the division
// drops the rest, so 10000 seconds give 166 minutes and 2500000 give 41666.
TEST(Form5Textes, VolumeAndTimeTexts) {
  const struct {
    int valeur;
    const char* volume;
    const char* temps;
  } cas[] = {{0, "0 KB", "0 (S)"},       {90, "90 KB", "90 (S)"},        {91, "91 KB", "1 (Minute)"},
             {10000, "10000 KB", "166 (Minute)"}, {10001, "10 MB", "166 (Minute)"}, {2500000, "2500 MB", "41666 (Minute)"}};
  for (const auto& c : cas) {
    EXPECT_EQ(texte_volume_ko(c.valeur), c.volume) << c.valeur;
    EXPECT_EQ(texte_secondes(c.valeur), c.temps) << c.valeur;
  }
}

TEST_F(Archives, TheBoxSpeaksTheInterfaceLanguage) {
  // 10001 and 91 are the first values past the two limits, so the labels must read 10 MB and 1
  // (Minute) in each of the three languages.
  infos_archive = {3, 10001, 91, "Robe.zip", "Robe"};
  const struct {
    int langue;
    const char* titre;
    const char* creer;
  } cas[] = {{0, "Information sur l'archive", "Créer"},
             {1, "Information on the archive", "to Create"},
             {2, "Notizia sull'archivio", "Creare "}};
  for (const auto& c : cas) {
    langue_interface = c.langue;
    // A new box is made for each language because its captions are checked straight after
    // construction. The language and infos_archive must both be set before this line.
    TForm5 boite(Application);
    EXPECT_EQ(boite.Label1->Caption(), c.titre);
    EXPECT_EQ(boite.SpeedButton1->Caption(), c.creer);
    EXPECT_EQ(boite.Label9->Caption(), "10 MB");
    EXPECT_EQ(boite.Label10->Caption(), "1 (Minute)");
  }
}

// Removes one entry, adds one file and rebuilds, with foreign files lying in the shared work
// folder meanwhile. The new archive must follow the list of its own entries, not whatever the
// folder happens to hold.
TEST_F(Archives, RemoveAddAndRebuildWriteExactlyTheArchivesEntriesAndKeepOthersFilesOut) {
  cree_zip(annee_e() / "Robe.zip", {{"a.jpg", jpeg_reel(1)},
                                     {"b.jpg", jpeg_reel(2)},
                                     {"texte.txt", std::string(9000, 't')},
                                     {"croquis/c.jpg", jpeg_reel(3)}});
  const fs::path poste = racine / "poste";
  FichiersTest::ecrit_texte(poste / "nouveau.jpg", jpeg_reel(4));
  TForm1& f = ouvre_page();
  ouvre_archive(f, "Robe.zip");
  // Four entries give three lines: croquis/c.jpg sits in a sub-folder and is not listed, yet the
  // rebuild must keep it.
  EXPECT_EQ(f.ListBox6->Items()->Count(), 3);
  // Someone else's files in the shared work folder, left after the opening.
  FichiersTest::ecrit_texte(travail() / "intrus.txt", "pas pour cette archive");
  FichiersTest::ecrit_texte(travail() / "prov.bmp", "prov");
  FichiersTest::ecrit_texte(travail() / "autre" / "x.txt", "sous-dossier d'un autre");

  selectionne_contenu(f, {"b.jpg"});
  // The removal marks the archive as modified and enables SpeedButton127, the recall of what was
  // removed.
  f.SpeedButton124Click(nullptr);
  EXPECT_EQ(archive_modifiee, 1);
  EXPECT_TRUE(f.SpeedButton127->Enabled());
  f.PageControl6->SetActivePage(f.TabSheet11);
  choisit_poste(f, poste, {"nouveau.jpg"});
  f.SpeedButton125Click(nullptr);

  reconstruit_oui();
  repondeur.ExpectMessage("",
                          "L'archivage de ce classeur a été effectué avec succès !\n", IDOK);
  f.SpeedButton126Click(nullptr);
  EXPECT_EQ(archive_modifiee, 0);
  const auto entrees = contenu_zip(annee_e() / "Robe.zip");
  std::set<std::string> noms;
  for (const auto& [n, _] : entrees) noms.insert(n);
  // The four original names less b.jpg plus nouveau.jpg. The exact set also shows that intrus.txt,
  // prov.bmp and autre/x.txt stayed out, and the unlisted croquis/c.jpg stayed in.
  EXPECT_EQ(noms, (std::set<std::string>{"a.jpg", "texte.txt", "croquis/c.jpg", "nouveau.jpg"}));
  EXPECT_EQ(entrees.at("a.jpg"), jpeg_reel(1));
  EXPECT_EQ(entrees.at("croquis/c.jpg"), jpeg_reel(3));
  EXPECT_EQ(entrees.at("nouveau.jpg"), jpeg_reel(4));
  EXPECT_EQ(entrees.at("texte.txt"), std::string(9000, 't'));
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);  // closed
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// What each entry of an archive is: its stored name, CRC, sizes and link mark.
std::vector<std::string> fiches_zip(const fs::path& archive) {
  std::vector<std::string> fiches;
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive.string());
  if (!zip) return fiches;
  zipkit::EntreeZip e;
  zipkit::lit_entree_zip(zip, -1, &e);
  const int n = e.index;
  for (int i = 0; i < n; ++i) {
    zipkit::lit_entree_zip(zip, i, &e);
    fiches.push_back(e.nom + " " + std::to_string(e.crc) + " " + std::to_string(e.taille) + " " +
                     std::to_string(e.taille_compressee) + (e.lien ? " lien" : ""));
  }
  zipkit::ferme_zip_lecture(zip);
  // Sorted so that two archives compare equal whatever the order of their entries. Unlike the map
  // of contenu_zip, each entry has its own line here, even when two share a name.
  std::sort(fiches.begin(), fiches.end());
  return fiches;
}

// Opening a second archive with a same-named entry in a sub-folder: the first
// one's sub-folders go, the second's file is the one shown and rebuilt; the
// large-volume window's packages stay.
TEST_F(Archives, ASecondArchiveWithTheSameSubFolderEntryKeepsItsOwnEntry) {
  // Both archives hold croquis/c.jpg, made from different seeds, so a file left over from Alpha
  // would show in the bytes.
  cree_zip(annee_e() / "Alpha.zip", {{"a.txt", "a"}, {"croquis/c.jpg", jpeg_reel(1)}});
  cree_zip(annee_e() / "Beta.zip", {{"b.txt", "b"}, {"croquis/c.jpg", jpeg_reel(2)}});
  FichiersTest::ecrit_texte(travail() / "liste_archives" / "paquet1.zip", "paquet");
  TForm1& f = ouvre_page();
  ouvre_archive(f, "Alpha.zip");
  ouvre_archive(f, "Beta.zip");
  EXPECT_EQ(FichiersTest::lit_texte(travail() / "croquis" / "c.jpg"), jpeg_reel(2));
  EXPECT_EQ(FichiersTest::lit_texte(travail() / "liste_archives" / "paquet1.zip"), "paquet");
  ajoute_et_reconstruit(f);
  const auto entrees = contenu_zip(annee_e() / "Beta.zip");
  // The whole map is compared: a.txt left from Alpha, or the package in liste_archives, would fail
  // it as surely as a wrong croquis/c.jpg.
  EXPECT_EQ(entrees, (std::map<std::string, std::string>{
                         {"b.txt", "b"}, {"croquis/c.jpg", jpeg_reel(2)}, {"plus.txt", "plus"}}));
  EXPECT_TRUE(fs::exists(travail() / "liste_archives" / "paquet1.zip"));
}

// Entries the kit will not unpack (a link, a method it cannot read, an unsafe
// name, a name already there) are named at the opening and go back raw.
TEST_F(Archives, EntriesTheKitRefusesAreNamedAndKeptByTheRebuild) {
  const fs::path archive = annee_e() / "Mixte.zip";
  fs::create_directories(annee_e());
  // Written raw because cree_zip takes a map, which cannot hold a.txt twice, and because the link
  // entry needs its own mark.
  zipkit_test::WriteRawZip(archive.string(), {{"a.txt", "texte a"},
                                              zipkit_test::Link("lien", "a.txt"),
                                              {"b.bz2", "BZh91AY&SY pas lisible"},
                                              {"../dehors.txt", "dehors"},
                                              {"a.txt", "un second a.txt"}});
  // The entry b.bz2 says bzip2 (method 12), in its local and its central header.
  {
    std::string octets = FichiersTest::lit_texte(archive);
    // The entries come before the central directory in a zip file, so the first match is the name
    // in the local header and the second the name in the central one.
    const auto locale = octets.find("b.bz2");
    const auto centrale = octets.find("b.bz2", locale + 1);
    // In a local header the method is at byte 8 and the name starts at byte 30, hence 22 back from
    // the name. In a central header they are at bytes 10 and 46, hence 36 back. The field is two
    // bytes, low byte first; setting the low one is enough while the high one is 0.
    octets[locale - 22] = 12;
    octets[centrale - 36] = 12;
    FichiersTest::ecrit_texte(archive, octets);
  }
  const auto avant = fiches_zip(archive);
  ASSERT_EQ(avant.size(), 5u);
  TForm1& f = ouvre_page();
  repondeur.ExpectMessage("Message de Ostrel",
                          "Ces éléments de l'archive n'ont pas été décompressés ; ils restent dans l'archive "
                          "tels quels :\nlien (lien)\nb.bz2 (endommagé ou illisible)\n../dehors.txt (nom hors du dossier)\n"
                          "a.txt (un fichier de ce nom est déjà là)\n",
                          IDOK);
  ouvre_archive(f, "Mixte.zip");
  // Of the five entries only the first a.txt is unpacked and listed; the other four are those
  // named in the message.
  EXPECT_EQ(f.ListBox6->Items()->Count(), 1);
  ajoute_et_reconstruit(f);
  auto apres = fiches_zip(archive);
  const auto plus =
      std::find_if(apres.begin(), apres.end(), [](const std::string& s) { return s.rfind("plus.txt", 0) == 0; });
  // Must stop the test here when plus.txt is absent: erasing the end iterator below would be
  // undefined behaviour.
  ASSERT_NE(plus, apres.end());
  apres.erase(plus);
  // With the added file taken out, names, CRCs, sizes, compressed sizes and the link mark must all
  // match the list taken before the opening, the two a.txt included.
  EXPECT_EQ(apres, avant);
  // The stored bytes of each entry are there as they were.
  const std::string octets = FichiersTest::lit_texte(archive);
  for (const char* donnees : {"texte a", "BZh91AY&SY pas lisible", "dehors", "un second a.txt"})
    EXPECT_NE(octets.find(donnees), std::string::npos) << donnees;
}

TEST_F(Archives, UnchangedEntriesAreCopiedRawAndAChangedOneIsCompressedAgain) {
  std::string texte;
  for (int i = 0; i < 5000; ++i) texte += "ligne " + std::to_string(i) + "\n";
  cree_zip(annee_e() / "Raw.zip", {{"garde.txt", texte}, {"change.txt", texte}});
  zipkit::EntreeZip avant;
  {
    zipkit::HZIP z = zipkit::ouvre_zip_lecture((annee_e() / "Raw.zip").string());
    // cree_zip adds in name order, so change.txt is entry 0 and garde.txt entry 1: `avant`
    // describes the entry that will stay unchanged.
    zipkit::lit_entree_zip(z, 1, &avant);
    zipkit::ferme_zip_lecture(z);
  }
  TForm1& f = ouvre_page();
  ouvre_archive(f, "Raw.zip");
  // The edit is made on disk and not through the window's buttons, so the test sets
  // archive_modifiee itself on the next line.
  FichiersTest::ecrit_texte(travail() / "change.txt", "court");
  archive_modifiee = 1;
  reconstruit_oui();
  repondeur.ExpectMessage("", reussite, IDOK);
  f.SpeedButton126Click(nullptr);
  const auto entrees = contenu_zip(annee_e() / "Raw.zip");
  EXPECT_EQ(entrees.at("garde.txt"), texte);
  EXPECT_EQ(entrees.at("change.txt"), "court");
  zipkit::HZIP z = zipkit::ouvre_zip_lecture((annee_e() / "Raw.zip").string());
  // The order of entries after a rebuild is not assumed, so garde.txt is looked up by name in both
  // positions.
  for (int i = 0; i < 2; ++i) {
    zipkit::EntreeZip e;
    zipkit::lit_entree_zip(z, i, &e);
    if (e.nom == "garde.txt") {
      EXPECT_EQ(e.crc, avant.crc);
      // The same text with the same compressed size as before is what a raw copy leaves; the
      // unpacked text has already been checked above.
      EXPECT_EQ(e.taille_compressee, avant.taille_compressee);
    }
  }
  zipkit::ferme_zip_lecture(z);
}

// A failed rebuild must cost nothing: the archive keeps its bytes, the modified flag stays at 1
// and the added file stays in the work folder, so that the user can try again.
TEST_F(Archives, ARebuildWhoseWritesFailLeavesTheArchiveByteForByteAndSaysSo) {
  cree_zip(annee_e() / "Robe.zip", {{"a.jpg", jpeg_reel(1)}, {"b.txt", std::string(200000, 'b')}});
  const std::string avant = FichiersTest::lit_texte(annee_e() / "Robe.zip");
  const fs::path poste = racine / "poste";
  FichiersTest::ecrit_texte(poste / "nouveau.txt", std::string(300000, 'x'));
  TForm1& f = ouvre_page();
  // The whole scenario runs once for each failure setting, and the value is printed with the
  // checks so that a failing round can be told from the others.
  for (int n : {1, 2, 3, 8}) {
    ouvre_archive(f, "Robe.zip");
    f.PageControl6->SetActivePage(f.TabSheet11);
    choisit_poste(f, poste, {"nouveau.txt"});
    f.SpeedButton125Click(nullptr);
    ASSERT_EQ(archive_modifiee, 1);
    // Armed after the opening and the add, so that these two run with normal writes and the
    // rebuild alone meets the failure.
    zipkit::echec_ecriture_zip_pour_tests(n);
    reconstruit_oui();
    repondeur.ExpectMessage("Archive-> Robe.zip",
                            "Cette archive n'a pas pu être reconstruite (disque plein ou fichier illisible) !\n"
                            "L'archive est restée telle quelle et vos modifications sont conservées.\n",
                            IDOK);
    f.SpeedButton126Click(nullptr);
    zipkit::echec_ecriture_zip_pour_tests(0);
    EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Robe.zip"), avant) << n;
    EXPECT_EQ(archive_modifiee, 1) << n;
    EXPECT_TRUE(fs::exists(travail() / "nouveau.txt")) << n;  // the changes stay
    std::set<std::string> annee;
    // Listing the folder, and not just testing for Robe.zip, is what would reveal a temporary file
    // under an unknown name.
    for (const auto& e : fs::directory_iterator(annee_e())) annee.insert(e.path().filename().string());
    EXPECT_EQ(annee, std::set<std::string>{"Robe.zip"}) << n;  // no temporary file left
    // The next opening gives the changes up without a question.
    archive_modifiee = 0;
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, ADoubleClickAfterARebuildOpensTheArchiveClicked) {
  cree_zip(annee_e() / "Alpha.zip", {{"a.txt", "a"}});
  cree_zip(annee_e() / "Beta.zip", {{"b.txt", "b"}});
  TForm1& f = ouvre_page();
  ouvre_archive(f, "Alpha.zip");
  FichiersTest::ecrit_texte(racine / "poste" / "plus.txt", "plus");
  f.PageControl6->SetActivePage(f.TabSheet11);
  choisit_poste(f, racine / "poste", {"plus.txt"});
  f.SpeedButton125Click(nullptr);
  // The selection moves to Beta while Alpha is open and modified. The double click must first
  // settle Alpha, whose name is in the title of the question, and then open the line clicked, even
  // though a rebuild has run in between.
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Beta.zip"));
  repondeur.ExpectMessage("Archive-> Alpha.zip", question_reconstruire, IDYES);
  repondeur.ExpectMessage("", reussite, IDOK);
  f.CheckListBox1DblClick(nullptr);
  EXPECT_EQ(archive_ouverte, "Beta.zip");
  ASSERT_EQ(f.ListBox6->Items()->Count(), 1);
  EXPECT_EQ(f.ListBox6->Items()->Strings(0), "b.txt");
  // The recall button must be off for an archive that has just been opened: the earlier changes
  // belonged to Alpha.
  EXPECT_FALSE(f.SpeedButton127->Enabled());
  // a.txt and the added plus.txt: the rebuild wrote to Alpha and not to the archive newly
  // selected.
  EXPECT_EQ(contenu_zip(annee_e() / "Alpha.zip").size(), 2u);
}

TEST_F(Archives, RecallBringsBackOnlyTheLastRemoval) {
  cree_zip(annee_e() / "R.zip", {{"1.txt", "1"}, {"2.txt", "2"}, {"3.txt", "3"}});
  TForm1& f = ouvre_page();
  ouvre_archive(f, "R.zip");
  selectionne_contenu(f, {"1.txt"});
  f.SpeedButton124Click(nullptr);
  selectionne_contenu(f, {"2.txt"});
  f.SpeedButton124Click(nullptr);
  // Two removals, then one recall: 1.txt and 2.txt have gone, 2.txt alone comes back, and the
  // button goes off since there is no further step to undo. The rebuild below therefore drops
  // 1.txt and keeps the other two.
  f.SpeedButton127Click(nullptr);
  EXPECT_FALSE(f.SpeedButton127->Enabled());
  std::set<std::string> liste;
  for (int k = 0; k < f.ListBox6->Items()->Count(); ++k) liste.insert(f.ListBox6->Items()->Strings(k));
  EXPECT_EQ(liste, (std::set<std::string>{"2.txt", "3.txt"}));
  reconstruit_oui();
  repondeur.ExpectMessage("", reussite, IDOK);
  f.SpeedButton126Click(nullptr);
  std::set<std::string> noms;
  for (const auto& [n, _] : contenu_zip(annee_e() / "R.zip")) noms.insert(n);
  EXPECT_EQ(noms, (std::set<std::string>{"2.txt", "3.txt"}));
}

// libere_dossier_temp_archive is what others call before they use the shared work folder. It
// returns true once the open archive is settled, and false when the folder still holds changes
// that could not be saved.
TEST_F(Archives, TheSharedFolderGuardOffersTheRebuildAndClosesTheArchive) {
  cree_zip(annee_e() / "G.zip", {{"g.txt", "g"}});
  TForm1& f = ouvre_page();
  ouvre_archive(f, "G.zip");
  selectionne_contenu(f, {"g.txt"});
  // Removing the only entry empties the list, and this message follows at once, before any rebuild
  // is asked for.
  repondeur.ExpectMessage("Message de Ostrel", "Archive vide ou fichiers endommagés!\n", IDOK);
  f.SpeedButton124Click(nullptr);
  // A failed rebuild keeps the folder closed to others and the flag set.
  zipkit::echec_ecriture_zip_pour_tests(1);
  reconstruit_oui();
  repondeur.ExpectMessage("Archive-> G.zip",
                          "Cette archive n'a pas pu être reconstruite (disque plein ou fichier illisible) !\n"
                          "L'archive est restée telle quelle et vos modifications sont conservées.\n",
                          IDOK);
  EXPECT_FALSE(f.libere_dossier_temp_archive());
  EXPECT_EQ(archive_modifiee, 1);
  zipkit::echec_ecriture_zip_pour_tests(0);
  // No: the changes are given up and the archive closed.
  repondeur.ExpectMessage("Archive-> G.zip", question_reconstruire, IDNO);
  // Refusing the rebuild counts as settled: the folder is released, the flag goes back to 0 and
  // the content list is emptied.
  EXPECT_TRUE(f.libere_dossier_temp_archive());
  EXPECT_EQ(archive_modifiee, 0);
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);
  EXPECT_TRUE(fs::is_empty(travail()) || !fs::exists(travail() / "g.txt"));
  // The removal was given up with the other changes, so g.txt is still in the archive.
  EXPECT_EQ(contenu_zip(annee_e() / "G.zip").size(), 1u);
}

TEST_F(Archives, AHostileArchiveFromTheExternalFolderPutsNothingOutsideTheWorkFolder) {
  const fs::path externe = racine / "cle";
  fs::create_directories(externe);
  // A hand-made archive whose names climb out.
  {
    const fs::path sources = racine / "src";
    FichiersTest::ecrit_texte(sources / "x", "x");
    zipkit::HZIP z = zipkit::cree_zip((externe / "Piege.zip").string());
    ASSERT_EQ(zipkit::ajoute_fichier_zip(z, "bon.txt", (sources / "x").string()), zipkit::ZR_OK);
    ASSERT_EQ(zipkit::ferme_zip_ecriture(z), zipkit::ZR_OK);
    // Both names have 7 characters, so the lengths and offsets recorded in the archive stay right,
    // and the CRC covers the data and not the name. The archive thus remains readable, and its
    // entry name alone is unusual.
    std::string octets = FichiersTest::lit_texte(externe / "Piege.zip");
    // Same length as "bon.txt": "../x.tx" in the local and the central header.
    for (std::size_t at = octets.find("bon.txt"); at != std::string::npos; at = octets.find("bon.txt", at))
      octets.replace(at, 7, "../x.tx");
    FichiersTest::ecrit_texte(externe / "Piege.zip", octets);
  }
  TForm1& f = ouvre_page();
  ASSERT_TRUE(f.DirectoryListBox1->SetDirectory(externe.string()));
  f.FileListBox1->SetDirectory(externe.string());
  f.FileListBox1->SetItemIndex(f.FileListBox1->Items()->IndexOf("Piege.zip"));
  // The import copies the archive into the year folder without looking at its entries; the refusal
  // comes when it is opened.
  f.SpeedButton42Click(nullptr);
  ASSERT_TRUE(fs::exists(annee_e() / "Piege.zip"));
  // The entry left out is named.
  repondeur.ExpectMessage("Message de Ostrel",
                          "Ces éléments de l'archive n'ont pas été décompressés ; ils restent dans l'archive "
                          "tels quels :\n../x.tx (nom hors du dossier)\n",
                          IDOK);
  // The archive's single entry was left out, so nothing is unpacked and the message for an empty
  // archive follows the first one.
  repondeur.ExpectMessage("Message de Ostrel", "Archive vide ou fichiers endommagés!\n", IDOK);
  ouvre_archive(f, "Piege.zip");
  // Taken from the work folder, ../x.tx would land in its parent, which is where the test looks.
  EXPECT_FALSE(fs::exists(travail().parent_path() / "x.tx"));
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);
}

TEST_F(Archives, AnArchiveDeclaringFarMoreThanItsSizeIsAskedAboutAndOneTheDiskCannotHoldIsRefused) {
  cree_zip(annee_e() / "Bombe.zip", {{"a.txt", "abc"}});
  std::string octets = FichiersTest::lit_texte(annee_e() / "Bombe.zip");
  // PK 01 02 is the signature that starts a central directory header; the archive has one entry,
  // so the first match is the one wanted.
  const std::size_t central = octets.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  // The unpacked size takes bytes 24 to 27 of this header, low byte first. 0x80 in the last one
  // adds 2147483648 to the 3 real bytes, and the boxes below show the total, rounded up, as 2148
  // Mo.
  octets[central + 27] = '\x80';  // declares 2 GiB once unpacked
  FichiersTest::ecrit_texte(annee_e() / "Bombe.zip", octets);
  TForm1& f = ouvre_page();
  repondeur.ExpectMessage("Message de Ostrel",
                          "L'archive « Bombe.zip » (1 Mo) déclare 2148 Mo une fois décompressée,\nplus de dix fois "
                          "sa taille.\nVoulez-vous la décompresser ?",
                          IDNO);
  ouvre_archive(f, "Bombe.zip");
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);
  // fs::is_empty throws on a missing path, so this also asks that the work folder still exist
  // after a refusal.
  EXPECT_TRUE(fs::is_empty(travail()));
  {
    // 10,000,000 bytes are the 10 Mo of the message. With too little room, the question about ten
    // times the size is not asked: the refusal is the one box announced.
    win32::FakeFreeSpaceForTests(10'000'000);
    repondeur.ExpectMessage("Message de Ostrel",
                            "L'archive « Bombe.zip » n'est pas décompressée :\nses fichiers déclarent 2148 Mo, plus "
                            "que la place libre du disque (10 Mo).\n",
                            IDOK);
    ouvre_archive(f, "Bombe.zip");
    // -1 ends the pretence. ouvre_archive is a function of its own, so a failed ASSERT inside it
    // comes back here and this line still runs.
    win32::FakeFreeSpaceForTests(-1);
  }
  EXPECT_TRUE(fs::is_empty(travail()));
  // Nothing was opened, so nothing rebuilds it: the archive is as it was.
  EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Bombe.zip"), octets);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, EscapeDuringAnUnpackClosesTheArchiveWithoutARebuild) {
  cree_zip(annee_e() / "Longue.zip", {{"a.txt", std::string(300000, 'a')}, {"b.txt", "b"}, {"c.txt", "c"}});
  const std::string avant = FichiersTest::lit_texte(annee_e() / "Longue.zip");
  TForm1& f = ouvre_page();
  // Posted before the double click, the key is already waiting when the unpacking starts; no box
  // comes up in between that could take it.
  UserInput::PostKey(&f, VK_ESCAPE);  // pressed as the unpacking starts
  ouvre_archive(f, "Longue.zip");
  // A stop halfway must look as if nothing had been opened: no lines, no name shown, and the files
  // already unpacked taken away again. No box is announced, so neither a message nor the rebuild
  // question may appear.
  EXPECT_EQ(f.ListBox6->Items()->Count(), 0);
  EXPECT_EQ(f.Label103->Caption(), "...");  // no archive shown as open
  EXPECT_TRUE(fs::is_empty(travail()));
  EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Longue.zip"), avant);
  // Opened again without a key, it unpacks whole.
  ouvre_archive(f, "Longue.zip");
  EXPECT_EQ(f.ListBox6->Items()->Count(), 3);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, ImportAndExportReplaceOnlyAfterNoAndRefuseAFileSystemRoot) {
  cree_zip(annee_e() / "Local.zip", {{"l.txt", "local"}});
  const fs::path externe = racine / "cle";
  cree_zip(externe / "Local.zip", {{"e.txt", "externe"}});
  // The two archives share a name but not their bytes, so comparing whole files tells which of
  // them is in place.
  const std::string locale = FichiersTest::lit_texte(annee_e() / "Local.zip");
  const std::string distante = FichiersTest::lit_texte(externe / "Local.zip");
  TForm1& f = ouvre_page();
  ASSERT_TRUE(f.DirectoryListBox1->SetDirectory(externe.string()));
  f.FileListBox1->SetDirectory(externe.string());
  f.FileListBox1->SetItemIndex(0);
  // The question is whether to keep the existing file: Yes leaves it alone and No replaces it.
  // SpeedButton42 brings an archive into the year folder and SpeedButton43 sends one out.
  const char* conserver = "Ce fichier existe déjà !\nVoulez vous le conserver ?";
  repondeur.ExpectMessage("Message de Velmora", conserver, IDYES);
  f.SpeedButton42Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Local.zip"), locale);
  f.CheckListBox1->SetItemIndex(0);
  repondeur.ExpectMessage("Message de Velmora", conserver, IDYES);
  f.SpeedButton43Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(externe / "Local.zip"), distante);
  repondeur.ExpectMessage("Message de Velmora", conserver, IDNO);
  f.SpeedButton43Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(externe / "Local.zip"), locale);

  // With the root of the file system as the destination, the export stops at the message before
  // any question about an existing file.
  ASSERT_TRUE(f.DirectoryListBox1->SetDirectory("/"));
  repondeur.ExpectMessage(" Message de Ostrel ",
                          "Pour une bonne sauvegarde de l'archive, sélectionner un dossier ou sous dossier de "
                          "destination! ",
                          IDOK);
  f.SpeedButton43Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, RenamesNeverReplaceAFileAndTakeOneName) {
  cree_zip(annee_e() / "Un.zip", {{"1.txt", "1"}});
  cree_zip(annee_e() / "Deux.zip", {{"2.txt", "2"}});
  const std::string deux = FichiersTest::lit_texte(annee_e() / "Deux.zip");
  TForm1& f = ouvre_page();
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Un.zip"));
  f.SpeedButton47Click(nullptr);
  // Each refused name has its own reason: nothing typed, an extension typed along, a separator,
  // and the name of an archive that exists. The messages differ, so each case must be stopped by
  // the check meant for it.
  const struct {
    const char* nom;
    const char* message;
    const char* titre;
  } cas[] = {
      {"", "Veuillez saisir un Nom valide pour cette archive!\n", "Information de Ostrel"},
      {"Trois.zip", "Veuillez saisir que le Nom de l'archive!\n", "Information de Ostrel"},
      {"a/b", "Un Nom d'archive est un seul nom de fichier, non vide :\nles caractères '/' et '\\' y sont "
              "interdits !\n", "Information de Ostrel"},
      {"Deux", "Failure to the registration of the file!\n", "Information of Ostrel"},
  };
  for (const auto& c : cas) {
    // Selected again in every round, so that no case depends on what the one before left
    // highlighted.
    f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Un.zip"));
    f.Edit17->SetText(c.nom);
    repondeur.ExpectMessage(c.titre, c.message, IDOK);
    f.SpeedButton36Click(nullptr);
    EXPECT_TRUE(fs::exists(annee_e() / "Un.zip")) << c.nom;
    // Checked for every case, though it matters most for the last one: renaming Un.zip to Deux
    // must not write over the archive already there.
    EXPECT_EQ(FichiersTest::lit_texte(annee_e() / "Deux.zip"), deux) << c.nom;
  }
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Un.zip"));
  // Typed without its extension; the rename adds .zip.
  f.Edit17->SetText("Nouveau");
  repondeur.ExpectMessage("Information of Ostrel", "File to reappoint with success.\n", IDOK);
  f.SpeedButton36Click(nullptr);
  EXPECT_TRUE(fs::exists(annee_e() / "Nouveau.zip"));
  EXPECT_FALSE(fs::exists(annee_e() / "Un.zip"));
  EXPECT_GE(f.CheckListBox1->Items()->IndexOf("Nouveau.zip"), 0);
}

TEST_F(Archives, UnpackingMakesANewWorkbookAndRefusesANameThatIsNoFolderName) {
  cree_zip(annee_e() / "Automne.zip", {{"a.jpg", jpeg_reel(1)}, {"b.txt", "b"}});
  // A file called just "zip" gets into the list, since the letters may stand anywhere in the name,
  // but it leaves no name for a workbook.
  cree_zip(annee_e() / "zip", {{"c.txt", "c"}});
  TForm1& f = ouvre_page();
  f.PageControl6->SetActivePage(f.TabSheet10);
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Automne.zip"));
  repondeur.ExpectMessage("workbook-> Automne.zip", "Voulez vous désarchiver ce classeur ?", IDYES);
  repondeur.ExpectMessage("Automne", "Importation du nouveau classeur effectuée avec succès\n ", IDOK);
  f.SpeedButton24Click(nullptr);
  // The workbook is made under the chosen year and takes the archive's name without .zip.
  const fs::path classeur = dossier / "Images" / "2026" / "Automne";
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "a.jpg"), jpeg_reel(1));
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "b.txt"), "b");
  EXPECT_GE(f.ListBox5->Items()->IndexOf("Automne"), 0);

  // Again: a changed file stays, a missing one comes back.
  FichiersTest::ecrit_texte(classeur / "b.txt", "changé");
  // With b.txt edited and a.jpg deleted, the second unpacking meets both cases at once: a file to
  // leave alone and a file to put back.
  fs::remove(classeur / "a.jpg");
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Automne.zip"));
  repondeur.ExpectMessage("workbook-> Automne.zip", "Voulez vous désarchiver ce classeur ?", IDYES);
  // The second unpacking asks twice: the usual confirmation, then whether to unpack again into a
  // workbook that exists.
  repondeur.ExpectMessage("Automne", "ce classeur a déjà été désarchivée,\nvoulez vous la désarchiver à nouveau ?",
                          IDYES);
  repondeur.ExpectMessage("Automne", "Importation du nouveau classeur effectuée avec succès\n ", IDOK);
  f.SpeedButton24Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "b.txt"), "changé");
  EXPECT_TRUE(fs::exists(classeur / "a.jpg"));

  // The confirmation comes before the name is checked, so the refusal is the second box.
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("zip"));
  repondeur.ExpectMessage("workbook-> zip", "Voulez vous désarchiver ce classeur ?", IDYES);
  repondeur.ExpectMessage("workbook-> zip",
                          "Le nom de cette archive ne donne pas de nom de classeur valide !\nVeuillez la renommer.\n",
                          IDOK);
  f.SpeedButton24Click(nullptr);
  EXPECT_FALSE(fs::exists(dossier / "Images" / "c.txt"));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// The files come straight out of the archive: the workbook ends with the listed
// files alone, whole, and no temporary file beside them.
TEST_F(Archives, UnpackingLeavesExactlyTheArchivesFilesInTheWorkbook) {
  cree_zip(annee_e() / "Hiver.zip",
           {{"a.jpg", jpeg_reel(2)}, {"b.txt", "b"}, {"sous/c.txt", "c"}, {"d.avi", std::string(300000, 'v')}});
  TForm1& f = ouvre_page();
  f.PageControl6->SetActivePage(f.TabSheet10);
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Hiver.zip"));
  repondeur.ExpectMessage("workbook-> Hiver.zip", "Voulez vous désarchiver ce classeur ?", IDYES);
  repondeur.ExpectMessage("Hiver", "Importation du nouveau classeur effectuée avec succès\n ", IDOK);
  f.SpeedButton24Click(nullptr);
  const fs::path classeur = dossier / "Images" / "2026" / "Hiver";
  std::set<std::string> presents;
  for (const auto& e : fs::directory_iterator(classeur)) presents.insert(e.path().filename().string());
  // Four entries give three files: sous/c.txt belongs to a sub-folder and is not put in the
  // workbook. directory_iterator also lists folders, so the exact set shows that no folder named
  // sous was made either.
  EXPECT_EQ(presents, (std::set<std::string>{"a.jpg", "b.txt", "d.avi"}));
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "a.jpg"), jpeg_reel(2));
  EXPECT_EQ(FichiersTest::lit_texte(classeur / "d.avi"), std::string(300000, 'v'));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, UnpackingIntoTheWorkstationFolderKeepsOnYesReplacesOnNoAndStopsOnCancel) {
  cree_zip(annee_e() / "Poste.zip", {{"1.txt", "archive 1"}, {"2.txt", "archive 2"}, {"3.txt", "archive 3"}});
  const fs::path poste = racine / "poste";
  FichiersTest::ecrit_texte(poste / "1.txt", "mien 1");
  FichiersTest::ecrit_texte(poste / "2.txt", "mien 2");
  TForm1& f = ouvre_page();
  f.PageControl6->SetActivePage(f.TabSheet11);
  // No file is selected: what counts here is the folder shown in the pane, where the archive will
  // be unpacked.
  choisit_poste(f, poste, {});
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Poste.zip"));
  const char* question = "Voulez vous désarchiver ce classeur \ndans le répertoire en cours ?";
  const char* existe = "Un fichier du même nom est existant sur votre\nserveur, voulez vous le conserver ?";
  repondeur.ExpectMessage("workbook-> Poste.zip", question, IDYES);
  // The first round keeps 1.txt on Yes and stops at 2.txt on Cancel. 3.txt, which comes after it,
  // is therefore not written, and no success message is announced.
  repondeur.ExpectMessage("Fichier-> " + (poste / "1.txt").string(), existe, IDYES);
  repondeur.ExpectMessage("Fichier-> " + (poste / "2.txt").string(), existe, IDCANCEL);
  f.SpeedButton24Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(poste / "1.txt"), "mien 1");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "2.txt"), "mien 2");
  EXPECT_FALSE(fs::exists(poste / "3.txt"));

  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("Poste.zip"));
  repondeur.ExpectMessage("workbook-> Poste.zip", question, IDYES);
  // In the second round No replaces 1.txt and Yes keeps 2.txt. 3.txt does not exist yet, so it is
  // written without a question, and the success message closes the run.
  repondeur.ExpectMessage("Fichier-> " + (poste / "1.txt").string(), existe, IDNO);
  repondeur.ExpectMessage("Fichier-> " + (poste / "2.txt").string(), existe, IDYES);
  repondeur.ExpectMessage("Message de Ostrel",
                          "L'importation des fichiers dans le dossier en cours\n  a été effectuée avec succès.\n",
                          IDOK);
  f.SpeedButton24Click(nullptr);
  EXPECT_EQ(FichiersTest::lit_texte(poste / "1.txt"), "archive 1");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "2.txt"), "mien 2");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "3.txt"), "archive 3");
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, WorkstationFilesAreArchivedUnderATypedNameOfOneComponent) {
  const fs::path poste = racine / "poste";
  FichiersTest::ecrit_texte(poste / "a.jpg", jpeg_reel(1));
  FichiersTest::ecrit_texte(poste / "b.txt", "b");
  FichiersTest::ecrit_texte(poste / "c.txt", "c");
  TForm1& f = ouvre_page();
  f.PageControl6->SetActivePage(f.TabSheet11);
  // First try with nothing selected: the user is told how to select, and the name panel must stay
  // hidden.
  choisit_poste(f, poste, {});
  repondeur.ExpectMessage("",
                          "Aucun fichier sélectionné dans la liste!\nVeuillez sélectionner les fichiers à archiver\n"
                          "(Ctrl+Clic) sur chaque fichier à ajouter!\n",
                          IDOK);
  f.SpeedButton23Click(nullptr);
  EXPECT_FALSE(f.Panel16->Visible());
  choisit_poste(f, poste, {"a.jpg", "c.txt"});
  f.SpeedButton23Click(nullptr);
  EXPECT_TRUE(f.Panel16->Visible());
  // Characters that the workstation path refuses in a typed name, an empty name and a separator
  // each have their own title and text.
  const struct {
    const char* nom;
    const char* titre;
    const char* message;
  } refus[] = {
      {"mes_photos", "Message de Ostrel",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom d'archive !\n"},
      {"", "Information de Ostrel", "Veuillez saisir un Nom valide pour cette archive!\n"},
      {"a/b", "Message de Ostrel",
       "Un Nom d'archive est un seul nom de fichier, non vide :\nles caractères '/' et '\\' y sont interdits !\n"},
  };
  for (const auto& r : refus) {
    f.Edit19->SetText(r.nom);
    repondeur.ExpectMessage(r.titre, r.message, IDOK);
    f.cree_archive_poste_utilisateur(nullptr);
    // The panel stays up after a refusal so that another name can be typed. No Form5 is announced
    // in this loop: the name is checked before the information box would open.
    EXPECT_TRUE(f.Panel16->Visible()) << r.nom;
  }
  // A space is allowed in a typed name, and .zip is added to it.
  f.Edit19->SetText("Dessins 2026");
  accepte_form5();
  const fs::path archive = annee_e() / "Dessins 2026.zip";
  // The title of the success box is the archive's full path here, while the archiving of a
  // workbook leaves it empty.
  repondeur.ExpectMessage(archive.string(), reussite, IDOK);
  f.cree_archive_poste_utilisateur(nullptr);
  const auto entrees = contenu_zip(archive);
  EXPECT_EQ(entrees.size(), 2u);
  EXPECT_EQ(entrees.at("a.jpg"), jpeg_reel(1));
  EXPECT_EQ(entrees.at("c.txt"), "c");
  EXPECT_FALSE(f.Panel16->Visible());
  // A plain click on the panel hides it; a drag moves it.
  f.Panel16->SetVisible(true);
  const int gauche = f.Panel16->Left();
  f.Panel16MouseDown(nullptr, mbLeft, 0, 10, 10);
  f.Panel16MouseMove(nullptr, ssLeft, 30, 15);
  f.Panel16MouseUp(nullptr, mbLeft, 0, 30, 15);
  // Grabbed at x = 10 and moved to x = 30, the panel must shift by the difference, 20, and not
  // jump to the pointer.
  EXPECT_EQ(f.Panel16->Left(), gauche + 20);
  EXPECT_TRUE(f.Panel16->Visible());
  // Pressed and released at the same point with no move between: this is the plain click that
  // hides the panel.
  f.Panel16MouseDown(nullptr, mbLeft, 0, 10, 10);
  f.Panel16MouseUp(nullptr, mbLeft, 0, 10, 10);
  EXPECT_FALSE(f.Panel16->Visible());
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, TheListShowsAtMost499ArchivesAndSaysSo) {
  fs::create_directories(annee_e());
  // The names run from a1000.zip to a1499.zip. With zipcodes.txt that makes 501 candidates, since
  // prov.bmp does not count, and the list stops at 499.
  for (int i = 0; i < 500; ++i) FichiersTest::ecrit_texte(annee_e() / ("a" + std::to_string(1000 + i) + ".zip"), "x");
  FichiersTest::ecrit_texte(annee_e() / "zipcodes.txt", "x");  // "zip" anywhere in the name counts
  FichiersTest::ecrit_texte(annee_e() / "prov.bmp", "x");
  // Announced before ouvre_page because the list is filled while the page opens.
  repondeur.ExpectMessage("Message de Ostrel", "Seules les 499 premières archives de cette année sont affichées.\n",
                          IDOK);
  TForm1& f = ouvre_page();
  EXPECT_EQ(f.CheckListBox1->Items()->Count(), 499);
  EXPECT_EQ(f.Label97->Caption(), "499 Archive (s)");
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// joint adds a slash only when the folder does not already end in one, which covers the root as
// well. nom_dossier_simple accepts one plain component: it turns down the empty name, the two dot
// names and both kinds of slash, the backslash included although it is an ordinary character here.
TEST(ArchivesNoms, JoinsAndTypedNames) {
  EXPECT_EQ(joint("/", "a.zip"), "/a.zip");
  EXPECT_EQ(joint("/media/cle/", "a.zip"), "/media/cle/a.zip");
  EXPECT_EQ(joint("/media/cle", "a.zip"), "/media/cle/a.zip");
  const struct {
    const char* nom;
    bool valide;
  } cas[] = {{"Printemps", true}, {"Robe du soir", true}, {"", false},     {".", false},
             {"..", false},       {"a/b", false},         {"../x", false}, {"a\\b", false}};
  for (const auto& c : cas) EXPECT_EQ(nom_dossier_simple(c.nom), c.valide) << c.nom;
}

TEST_F(Archives, TheYearRefreshRunsItselfAgainOnceAtMost) {
  TForm1& f = ouvre_page();
  // Neither the chosen year nor the calendar year has a folder under Images.
  fs::remove_all(dossier / "Images" / "2026");
  // The chosen year fails first, giving one message. The refresh then goes back to the current
  // year and runs again, which fails too since its folder was removed above, giving the second. A
  // further run would bring a third message that nobody announced.
  f.ComboBox7->SetItemIndex(3);
  repondeur.ExpectMessage("Message de ostrel", "Année de classeur non trouvée\n", IDOK);
  repondeur.ExpectMessage("Message de ostrel", "Année de classeur non trouvée\n", IDOK);
  f.ComboBox7Change(nullptr);
  EXPECT_EQ(f.ComboBox7->ItemIndex(), index_annee_en_cours);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, TheBackupPanelRenamesOneFolderOutsideTheProgramFolderOnly) {
  const fs::path cle = racine / "cle";
  fs::create_directories(cle / "Sauvegardes" / "dedans");
  // This folder serves two cases below: as the line that may not be renamed, and as the name
  // already taken when Sauvegardes is to become 2014.
  fs::create_directories(cle / "2014");
  TForm1& f = ouvre_page();
  // Opens the parent folder and highlights one of its lines without entering it, since the rename
  // acts on the highlighted line.
  auto choisit = [&](const fs::path& ouvert, const std::string& ligne) {
    ASSERT_TRUE(f.DirectoryListBox1->SetDirectory(ouvert.string()));
    const int i = f.DirectoryListBox1->Items()->IndexOf(ligne);
    ASSERT_GE(i, 0) << ligne;
    f.DirectoryListBox1->SetItemIndex(i);
  };
  // One case for each refusal: the folder 2014 itself, a folder inside the program folder, a typed
  // name with a separator, and a name that is already taken. The typed name, valid or not, appears
  // in the title of the box.
  const struct {
    fs::path ouvert;
    const char* ligne;
    const char* nom;
    const char* message;
  } refus[] = {
      {cle, "2014", "Annee", "Support inaccessible !\n"},
      {dossier, "Images", "Photos",
       "Vous ne pouvez pas renommer le dossier d'installation de Ostrel\nou un de ses sous dossiers sans altérer "
       "son bon fonctionnement!\n"},
      {cle, "Sauvegardes", "../dehors",
       "Un Nom de dossier est un seul nom, non vide :\nles caractères '/' et '\\' y sont interdits !\n"},
      {cle, "Sauvegardes", "2014",
       "Il existe déjà une classeur du même nom,\nveuillez saisir un nouveau Nom.\n"},
  };
  for (const auto& r : refus) {
    choisit(r.ouvert, r.ligne);
    f.Edit6->SetText(r.nom);
    repondeur.ExpectMessage(std::string("Dossier-> ") + r.nom, r.message, IDOK);
    f.SpeedButton54Click(nullptr);
    EXPECT_TRUE(fs::exists(r.ouvert / r.ligne)) << r.ligne;
  }
  // From cle, the typed ../dehors would have moved the folder up to this place.
  EXPECT_FALSE(fs::exists(racine / "dehors"));
  choisit(cle, "Sauvegardes");
  f.Edit6->SetText("Anciennes");
  repondeur.ExpectMessage("Information of Ostrel", "File to reappoint with success.\n", IDOK);
  f.SpeedButton54Click(nullptr);
  // The folder inside is checked too, to show that the contents moved along with the new name.
  EXPECT_TRUE(fs::exists(cle / "Anciennes" / "dedans"));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Archives, DeletingWithNothingChosenInTheExternalFolderDeletesNothing) {
  const fs::path cle = racine / "cle";
  cree_zip(cle / "A.zip", {{"a.txt", "a"}});
  TForm1& f = ouvre_page();
  ASSERT_TRUE(f.DirectoryListBox1->SetDirectory(cle.string()));
  f.FileListBox1->SetDirectory(cle.string());
  // -1 means that no line is selected. No box is announced, so the click may not even ask for
  // confirmation.
  f.FileListBox1->SetItemIndex(-1);
  f.SpeedButton51Click(nullptr);
  EXPECT_TRUE(fs::exists(cle / "A.zip"));
  // The folder is checked beside the file: without a file name, the folder's own path is all that
  // is left to act on.
  EXPECT_TRUE(fs::exists(cle));
  f.FileListBox1->SetItemIndex(0);
  repondeur.ExpectMessage("Archive-> A.zip", "Voulez vous vraiment supprimer cette archive ?", IDYES);
  f.SpeedButton51Click(nullptr);
  EXPECT_FALSE(fs::exists(cle / "A.zip"));
}

TEST_F(Archives, TheTransferToolOpensWithOkDisabledAndKeepsTheFolderClicked) {
  TForm1& f = ouvre_page();
  // Language 2 gives Italian texts in the Form5 box, but the captions checked below are expected
  // in French in this window.
  langue_interface = 2;
  repondeur.ExpectShowModal("ImageForm", [&](TCustomForm* fenetre) {
    auto* outil = dynamic_cast<TImageForm*>(fenetre);
    ASSERT_NE(outil, nullptr);
    EXPECT_FALSE(outil->SpeedButton1->Enabled());
    EXPECT_EQ(outil->Caption(), "Outil de Transfert d'Archives");
    EXPECT_EQ(outil->Label1->Caption(), "Unité de sauvegarde");
    ASSERT_TRUE(outil->DirectoryListBox1->SetDirectory(racine.string()));
    const int i = outil->DirectoryListBox1->Items()->IndexOf("Ostrel");
    ASSERT_GE(i, 0);
    outil->DirectoryListBox1->SetItemIndex(i);
    // Highlighting and clicking the line must be enough: the tree stays on the parent folder and
    // the one clicked is what gets remembered.
    outil->DirectoryListBox1Click(nullptr);
    outil->SpeedButton2Click(nullptr);
  });
  f.Transfertdarchive1Click(nullptr);
  // Read after the tool was left by SpeedButton2: the full path of the clicked folder outlives the
  // window.
  EXPECT_EQ(dossier_transfert, dossier.string());
}

}  // namespace
