// collect94.bin from and to the main window's working variables: what the
// earlier collection build's constructor, language commands, close and
// "Restauration" read and write.
#include <gtest/gtest.h>

#include <filesystem>

#include "family/Messages.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"
#include "shell/stores/FichierCollect94.h"
#include "tests/platform/win32/TempHome.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ScriptedResponder.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;

namespace {

// Follows one store through first read, close, reload and restoration. The globals are wiped
// between writing and reading, so the values found again can only come from the file.
TEST(FichierCollect94, TheWorkingVariablesComeBackAfterACloseAndRestorationUndoesALanguageChange) {
  win32_test::TempHome home;
  reinitialise_globales();
  lecture_collect94();
  const std::string courant = win32::ConfigFolder() + "/collect94.bin";
  // The first read in a new home already leaves a collect94.bin of full size.
  ASSERT_EQ(FichiersTest::taille(courant), 20580);

  langue_interface = 1;
  projets_recents[2] = "/prog/Images/2026/Ete/robe.bmp";
  historique_destinataires[1] = "anne@exemple.fr";
  emetteur_memorise = "atelier@exemple.fr";
  acces_par_menu = 1;
  serveurs_ftp[1] = "ftp.exemple.fr";
  utilisateurs_ftp[1] = "atelier";
  mots_de_passe_ftp[1] = "s3cret-ftp";
  fermeture_collect94();
  // Closing leaves the current file and the old copy identical byte for byte; the restoration at
  // the end relies on that copy.
  EXPECT_EQ(FichiersTest::lit(courant), FichiersTest::lit(win32::ConfigFolder() + "/collect94_old.bin"));

  reinitialise_globales();
  // These two are emptied by hand in addition to the general reset.
  historique_destinataires = {};
  emetteur_memorise.clear();
  lecture_collect94();
  EXPECT_EQ(langue_interface, 1);
  EXPECT_EQ(projets_recents[2], "/prog/Images/2026/Ete/robe.bmp");
  EXPECT_EQ(historique_destinataires[1], "anne@exemple.fr");
  EXPECT_EQ(emetteur_memorise, "atelier@exemple.fr");
  EXPECT_EQ(acces_par_menu, 1);
  EXPECT_EQ(serveurs_ftp[1], "ftp.exemple.fr");
  EXPECT_EQ(mots_de_passe_ftp[1], "s3cret-ftp");

  langue_interface = 2;
  // Saving writes language 2 but must leave the old copy alone, so reading that copy brings back
  // the 1 stored at the close.
  sauvegarde_collect94();
  lecture_collect94_ancien();
  EXPECT_EQ(langue_interface, 1);
}

TEST(FichierCollect94, AStoreThatCannotBeReadIsNamedInTheInterfaceLanguage) {
  win32_test::TempHome home;
  reinitialise_globales();
  const std::string courant = win32::ConfigFolder() + "/collect94.bin";
  // A directory in the place of the file makes the store impossible to read as a file.
  fs::create_directories(courant);
  // Set before the read, because the message is chosen by the language in force at that moment.
  // The failed read must not change it.
  langue_interface = 2;
  ScriptedResponder repondeur;
  repondeur.ExpectMessage(choisit(titre_message, 2), texte_collect94_illisible(courant, 2), IDOK);
  lecture_collect94();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(langue_interface, 2);
}

}  // namespace
