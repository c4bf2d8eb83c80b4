// Recalling an archive of the year: unpacked into its own work folder only,
// changed and rebuilt from it; what lies beside it is never touched.
#include "tests/platform/zipkit/RawZip.h"
#include "tests/quindel/QuindelTest.h"

namespace quindel_test {

// Each test writes real files and a ZIP into temporary folders, then opens the window through
// ouvre and drives it by menu items and buttons. Dialog answers are queued in repondeur before the
// click that needs them. Controls are checked inside the callback, which ends with sortie(), and
// the disk mostly after ouvre returns, so that whatever leaving the window does is covered too.
class Rappel : public QuindelTest {
 protected:
  // The answers must be queued before the click, because the command asks its questions while the
  // click runs. `puis` queues its message after the file choice, the order in which the command
  // needs them. An empty `puis` is skipped, since calling an empty std::function throws.
  void rappelle(const fs::path& zip, const std::function<void()>& puis = {}) {
    repondeur.ExpectOpenFile(zip.string());
    if (puis) puis();
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
  }
  // The entries take the file's own name without its folder: racine/a/robe.jpg is read back as
  // "robe.jpg". Within this body the parameter hides the function fichiers() that lists a folder.
  fs::path archive(const std::string& nom, const std::vector<fs::path>& fichiers) {
    const fs::path zip = annee_archives() / (nom + ".zip");
    fs::create_directories(zip.parent_path());
    fait_zip(zip, fichiers);
    return zip;
  }
};

// The delete command takes a ZIP of the year's folder, nothing else.
TEST_F(Rappel, DeletionTakesOnlyAZipOfTheYearsFolder) {
  photo(racine / "a" / "robe.jpg");
  const fs::path zip = archive("a_supprimer", {racine / "a" / "robe.jpg"});
  ecrit_texte(annee_archives() / "notes.txt", "à garder");
  ecrit_texte(racine / "ailleurs" / "autre.zip", "à garder");
  ouvre([&](TCustomForm*) {
    // Each refused file breaks one half of the rule: the first is in the right folder but is no
    // ZIP, the second is a ZIP in another folder.
    for (const fs::path& p : {annee_archives() / "notes.txt", racine / "ailleurs" / "autre.zip"})
      suppression_refusee(p);
    // The accepted deletion comes last in the same window, so it also shows that two refusals
    // leave the command usable.
    repondeur.ExpectOpenFile(zip.string());
    repondeur.ExpectMessage(zip.string(), "L'archive sélectionnée a bien été supprimée.\n", IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("SupprimeruneArchiveZIP1"));
    sortie();
  });
  EXPECT_TRUE(fs::exists(annee_archives() / "notes.txt"));
  EXPECT_TRUE(fs::exists(racine / "ailleurs" / "autre.zip"));
  EXPECT_FALSE(fs::exists(zip));
}

TEST_F(Rappel, ARecallBesideAPlainFileOfTheSameNameDeletesNothing) {
  photo(racine / "a" / "robe.jpg");
  const fs::path zip = archive("essai_rappel", {racine / "a" / "robe.jpg"});
  // This file has the ZIP's name without its extension, which is exactly the path the work folder
  // needs, so the folder cannot be made.
  ecrit_texte(annee_archives() / "essai_rappel", "un fichier, pas un dossier");
  ecrit_texte(annee_archives() / "notes.txt", "à garder");
  // Taken once all the files are in place, so that a folder or temporary file left by the recall
  // would make the two listings differ.
  const auto avant = fichiers(annee_archives());
  ouvre([&](TCustomForm*) {
    rappelle(zip, [&] {
      repondeur.ExpectMessage("Message de Velmora",
                            "Le dossier de travail de cette archive ne peut pas être préparé :\n" +
                                (annee_archives() / "essai_rappel").string(),
                            IDOK);
    });
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    // The button is read after more than a second, so a state that is refreshed with a delay has
    // had time to show.
    UserInput::Wait(1100);
    EXPECT_FALSE(c<TSpeedButton>("SpeedButton24")->Enabled());
    sortie();
  });
  EXPECT_EQ(fichiers(annee_archives()), avant);
  // The listing compares names alone; reading the bytes proves that the plain file was not emptied
  // or replaced under the same name.
  const auto octets = lit(annee_archives() / "essai_rappel");
  EXPECT_EQ(std::string(octets.begin(), octets.end()), "un fichier, pas un dossier");
  EXPECT_EQ(entrees(zip), std::vector<std::string>{"robe.jpg"});
}

TEST_F(Rappel, OnlyTheCurrentYearsArchivesAreRecalledAndADamagedOneLeavesANewArchive) {
  photo(racine / "a" / "robe.jpg");
  // A valid ZIP, so its folder is the one reason left to refuse it.
  const fs::path ancienne = dossier / "Archives_E" / "2023" / "ancienne_archive.zip";
  fs::create_directories(ancienne.parent_path());
  fait_zip(ancienne, {racine / "a" / "robe.jpg"});
  const fs::path abimee = annee_archives() / "abimee_archive.zip";
  // This one lies in the right folder, passes the check on the year and fails when it is opened as
  // a ZIP.
  ecrit_texte(abimee, "pas une archive");
  ouvre([&](TCustomForm*) {
    rappelle(ancienne, [&] {
      repondeur.ExpectMessage("Message de Velmora",
                            "Seules les archives de l'année en cours (Archives_E) peuvent être rappelées.\n" +
                                ancienne.string(),
                            IDOK);
    });
    rappelle(abimee, [&] {
      repondeur.ExpectMessage("Message de Velmora",
                            "Cette archive ne peut pas être ouverte (ZIP endommagé ou illisible).\n" + abimee.string(),
                            IDOK);
    });
    // After both refusals the page is still that of a new archive: no rows, a name that can be
    // typed, and the label at its "..." text.
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_EQ(c<TLabel>("Label4")->Caption(), "...");
    sortie();
  });
  // A work folder is named after its ZIP, so the old archive could have left one beside itself or
  // in the current year; both places are checked.
  EXPECT_FALSE(fs::exists(dossier / "Archives_E" / "2023" / "ancienne_archive"));
  EXPECT_FALSE(fs::exists(annee_archives() / "abimee_archive"));
  EXPECT_FALSE(fs::exists(annee_archives() / "ancienne_archive"));
}

TEST_F(Rappel, EscapeDuringTheUnpackRecallsNothingAndLeavesNoFolder) {
  photo(racine / "a" / "robe.jpg");
  photo(racine / "a" / "veste.jpg");
  const fs::path zip = archive("rappel_arrete", {racine / "a" / "robe.jpg", racine / "a" / "veste.jpg"});
  // The bytes are kept rather than the entry names, so that even a rewrite with the same content
  // list would be noticed.
  const auto avant = lit(zip);
  ouvre([&](TCustomForm* f) {
    // The key has to be posted before the recall, since rappelle returns only when the command is
    // over; it waits in the queue until the unpacking handles messages.
    UserInput::PostKey(f, VK_ESCAPE);  // pressed as the unpacking starts
    rappelle(zip);
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_EQ(c<TLabel>("Label4")->Caption(), "...");
    // Checked while the window is still open, to show that the stopped recall itself leaves no
    // folder, without help from the leaving.
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_arrete"));
    sortie();
  });
  EXPECT_EQ(lit(zip), avant);
  EXPECT_EQ(fichiers(annee_archives()), std::vector<std::string>{"rappel_arrete.zip"});
}

TEST_F(Rappel, AnArchiveWithAnEntryTheKitRefusesIsNamedAndNotRecalled) {
  const fs::path zip = annee_archives() / "rappel_lien.zip";
  fs::create_directories(zip.parent_path());
  // The first entry is an ordinary file and the second a link. A recall that skipped the link
  // would succeed with one file, and a later rebuild would then lose the other entry.
  zipkit_test::WriteRawZip(zip.string(), {{"robe.txt", "robe"}, zipkit_test::Link("cle", "/etc/passwd")});
  const auto avant = lit(zip);
  ouvre([&](TCustomForm*) {
    rappelle(zip, [&] {
      repondeur.ExpectMessage("Message de Velmora",
                              "Ces éléments de l'archive ne peuvent pas être extraits :\ncle (lien)\n"
                              "L'archive n'est pas rappelée, pour qu'elle ne soit jamais réécrite sans eux.",
                              IDOK);
    });
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    // The good entry must not have been left unpacked either: one refused entry stops the whole
    // recall.
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_lien"));
    sortie();
  });
  EXPECT_EQ(lit(zip), avant);
  EXPECT_EQ(fichiers(annee_archives()), std::vector<std::string>{"rappel_lien.zip"});
}

TEST_F(Rappel, ARecalledArchiveIsChangedInItsFolderAndRebuiltOnLeavingByEachFilesOwnName) {
  collection();
  programme_frere("corriv");
  photo(racine / "a" / "robe.jpg", 30, 20);
  photo(racine / "a" / "veste.jpg", 20, 30);
  const fs::path zip = archive("rappel_hiver", {racine / "a" / "robe.jpg", racine / "a" / "veste.jpg"});
  ouvre([&](TCustomForm*) {
    rappelle(zip);
    auto* edit = c<TEdit>("Edit1");
    // The name comes from the ZIP without its extension and is locked, so a rebuild goes back to
    // the archive that was recalled.
    EXPECT_EQ(edit->Text(), "rappel_hiver");
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(lignes("CheckListBox1"),
              (std::vector<std::pair<std::string, bool>>{{"robe.jpg", true}, {"veste.jpg", true}}));
    choisit_collection("Hiver");
    clique("SpeedButton4");  // manteau.jpg, the first source row
    // The file comes into the work folder at once.
    EXPECT_TRUE(fs::exists(annee_archives() / "rappel_hiver" / "manteau.jpg"));
    // Removing the first row removes its file from the work folder only.
    UserInput::ChooseRow(c<TCheckListBox>("CheckListBox1"), 0);
    // Row 0 is robe.jpg, so of robe, veste and the added manteau the last two remain.
    clique("SpeedButton21");
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_hiver" / "robe.jpg"));
    // Changing the rows must not unlock the name: the page still works on the recalled archive.
    EXPECT_FALSE(edit->Enabled());
    UserInput::Wait(1100);
    EXPECT_FALSE(c<TSpeedButton>("SpeedButton6")->Enabled());
    ASSERT_TRUE(c<TSpeedButton>("SpeedButton24")->Enabled());
    clique("SpeedButton24");
    sortie();
  });
  // Sorted because the order of the entries in the rebuilt ZIP is not part of what is checked.
  auto noms = entrees(zip);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"manteau.jpg", "veste.jpg"}));
  // Exactly one program is started, with the full path of the archive as its last argument, while
  // the exchange file below holds its bare name at offset 20.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv.back(), zip.string());
  EXPECT_EQ(texte_a(lit(dossier / "donnees.inf"), 20), "rappel_hiver.zip");
  // No temporary file stays beside the archive.
  EXPECT_EQ(fichiers(annee_archives()), (std::vector<std::string>{"rappel_hiver", "rappel_hiver.zip"}));
}

TEST_F(Rappel, EmptyingARecalledArchiveEmptiesItsWorkFolderOnlyAndKeepsTheArchive) {
  photo(racine / "a" / "robe.jpg");
  const fs::path zip = archive("vider_travail", {racine / "a" / "robe.jpg"});
  // A plain file and another archive's folder lie beside the work folder: an emptying done one
  // level too high would remove them.
  ecrit_texte(annee_archives() / "notes.txt", "à garder");
  photo(annee_archives() / "autre_archive" / "veste.jpg");
  ouvre([&](TCustomForm*) {
    rappelle(zip);
    clique("SpeedButton7");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    sortie();
  });
  // The folder stays and is empty, while the ZIP below still has robe.jpg: leaving with no rows
  // does not write an empty archive over it.
  EXPECT_TRUE(fichiers(annee_archives() / "vider_travail").empty());
  EXPECT_EQ(fichiers(annee_archives()),
            (std::vector<std::string>{"autre_archive", "notes.txt", "vider_travail", "vider_travail.zip"}));
  EXPECT_EQ(fichiers(annee_archives() / "autre_archive"), std::vector<std::string>{"veste.jpg"});
  EXPECT_EQ(entrees(zip), std::vector<std::string>{"robe.jpg"});
}

TEST_F(Rappel, RecallingTheSameArchiveTwiceAddsOneMenuItem) {
  photo(racine / "a" / "robe.jpg");
  const fs::path zip = archive("deux_rappels", {racine / "a" / "robe.jpg"});
  ouvre([&](TCustomForm*) {
    auto* menu = c<TMenuItem>("Rappel1");
    // The menu may already hold items, so the test counts from here instead of expecting a fixed
    // number.
    const int avant = menu->Count();
    rappelle(zip);
    rappelle(zip);
    EXPECT_EQ(menu->Count(), avant + 1);
    // The new item is the last one and carries the full path, not just the name.
    EXPECT_EQ(menu->Items(menu->Count() - 1)->Caption(), zip.string());
    sortie();
  });
}

}  // namespace quindel_test
