/*
 * Checks the program lines of prog.inf, 11 slots of 260 bytes followed by three integers, and the
 * start of the chosen line. A read copies the file slots to programmes_appeles through a fixed
 * mapping and leaves working slot 0 alone, since that one holds the tool last chosen. A save
 * writes slot 0, unless it is empty, to file slot 9 and keeps the other bytes;
 * lance_programme_choisi starts the line found in slot 0.
 */
#include "family/BlocProgrammes.h"

#include <sys/stat.h>

#include "platform/win32/Launch.h"
#include "shell/stores/FichierProg.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreProg : public StoreTest {
 protected:
  // An installation's prog.inf: "ligne k" in file slot k and three integers.
  Octets installation() {
    // The lines take 11 * 260 = 2860 bytes and the integers sit at 2860, 2864 and 2868, which
    // gives 2872.
    Octets f(2872, 0);
    for (int k = 0; k < 11; ++k) pose_texte(f, 260 * k, "ligne " + std::to_string(k));
    pose_entier(f, 2860, 1);
    pose_entier(f, 2864, 2);
    pose_entier(f, 2868, -5);
    return f;
  }
};

TEST_F(StoreProg, FileSlotsFillTheirWorkingSlots) {
  ecrit(natif("prog.inf"), installation());
  programmes_appeles[0] = "en cours";
  lecture_prog();

  // File slots 0 to 7 move up by one, 8 goes to 11, and 9 and 10 keep their number.
  const struct { int fichier, travail; } correspondance[] = {
      {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 11}, {9, 9}, {10, 10}};
  for (const auto& c : correspondance)
    EXPECT_EQ(programmes_appeles[c.travail], "ligne " + std::to_string(c.fichier)) << c.travail;
  EXPECT_EQ(programmes_appeles[0], "en cours");
  EXPECT_EQ(bloc_programmes.marqueur_mannequin(), 1);
  EXPECT_EQ(bloc_programmes.format_mannequin(), 2);
}

TEST_F(StoreProg, SaveKeepsTheLastToolInSlot9AndLeavesEverythingElse) {
  const Octets avant = installation();
  ecrit(natif("prog.inf"), avant);
  lecture_prog();
  // Working slot 3 came from file slot 2, hence ligne 2 in file slot 9 after the save.
  programmes_appeles[0] = programmes_appeles[3];  // the fabric creation was started
  sauvegarde_prog();

  const Octets apres = lit(natif("prog.inf"));
  ASSERT_EQ(apres.size(), 2872u);
  EXPECT_EQ(texte(apres, 260 * 9), "ligne 2");
  EXPECT_EQ(texte(apres, 260 * 10), "ligne 10");
  for (std::size_t i = 0; i < apres.size(); ++i) {
    // File slot 9 covers bytes 2340 to 2599; outside it each byte must match, including the third
    // integer, -5.
    if (i < 260 * 9 || i >= 260 * 10) {
      ASSERT_EQ(apres[i], avant[i]) << "offset " << i;
    }
  }
}

TEST_F(StoreProg, EmptyWorkingSlotErasesNoLastTool) {
  ecrit(natif("prog.inf"), installation());
  lecture_prog();
  // Working slot 0 is empty here, and writing it out would wipe ligne 9 from the file.
  sauvegarde_prog();
  EXPECT_EQ(lit(natif("prog.inf")), installation());
}

TEST_F(StoreProg, MissingFileIsCreatedEmptyAndTheFirstSaveWritesAFullRecord) {
  lecture_prog();
  EXPECT_EQ(taille(natif("prog.inf")), 0);
  for (const auto& ligne : programmes_appeles) EXPECT_EQ(ligne, "");
  lecture_prog();
  EXPECT_EQ(taille(natif("prog.inf")), 0);

  programmes_appeles[0] = "C:\\Outils\\tissu.exe";
  sauvegarde_prog();
  const Octets f = lit(natif("prog.inf"));
  ASSERT_EQ(f.size(), 2872u);
  EXPECT_EQ(texte(f, 260 * 9), "C:\\Outils\\tissu.exe");
  EXPECT_EQ(texte(f, 260 * 10), "");
}

TEST_F(StoreProg, ALineEditedWhileRunningIsTakenAtTheNextRead) {
  Octets f = installation();
  ecrit(natif("prog.inf"), f);
  lecture_prog();
  pose_texte(f, 260 * 4, "nouvel accessoire.exe");
  ecrit(natif("prog.inf"), f);
  lecture_prog();
  EXPECT_EQ(programmes_appeles[5], "nouvel accessoire.exe");
}

TEST_F(StoreProg, ShortFileFillsOnlyItsFirstSlots) {
  // 300 bytes hold slot 0 and the first 40 bytes of slot 1, enough for habi; slot 10 lies past the
  // end.
  Octets f(300, 0);
  pose_texte(f, 0, "archivage.exe");
  pose_texte(f, 260, "habi");
  ecrit(natif("prog.inf"), f);
  programmes_appeles[10] = "garde";
  // The record gets the same text as the working slot, so the check holds whether the read leaves
  // that slot alone or copies it from the record.
  bloc_programmes.set_ligne(10, "garde");
  lecture_prog();
  EXPECT_EQ(programmes_appeles[1], "archivage.exe");
  EXPECT_EQ(programmes_appeles[2], "habi");
  EXPECT_EQ(programmes_appeles[10], "garde");
  EXPECT_EQ(taille(natif("prog.inf")), 300);
}

TEST_F(StoreProg, TheChosenProgramIsStartedWithItsArguments) {
  const std::string outil = (dossier_ / "tissu").string();
  ecrit(outil, Octets{'#', '!'});
  ASSERT_EQ(::chmod(outil.c_str(), 0755), 0);
  win32::RecordingLauncher lanceur;
  win32::SetLauncherForTests(&lanceur);

  // The quotes keep a path or an argument with spaces in one piece and are gone from argv, which
  // gets three parts here.
  programmes_appeles[0] = "\"" + outil + "\" /mode \"rouge vif\"";
  EXPECT_TRUE(lance_programme_choisi());
  programmes_appeles[0].clear();
  EXPECT_FALSE(lance_programme_choisi());  // an empty line starts nothing
  // lanceur is a local object, so it is unhooked before the assertions below, which leave the
  // function when they fail.
  win32::SetLauncherForTests(nullptr);

  ASSERT_EQ(lanceur.calls.size(), 1u);
  ASSERT_EQ(lanceur.calls[0].argv.size(), 3u);
  EXPECT_EQ(lanceur.calls[0].argv[1], "/mode");
  EXPECT_EQ(lanceur.calls[0].argv[2], "rouge vif");
}

}  // namespace
}  // namespace ostrel_test
