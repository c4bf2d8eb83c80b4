/*
 * Checks how the global lists of recent projects, recipients and companies travel to and from
 * collection.inf, a record of 56260 bytes. The tests fill the globals, save, then look at raw
 * bytes at fixed offsets, or reset the globals and read back. listes_collection holds the record
 * in memory between the two, and the same read and save also exchange values with the settings
 * image reglages_systeme. A read overwrites the globals, so a test that starts from an existing
 * file reads first and fills afterwards.
 */
#include "family/ListesCollection.h"

#include <filesystem>
#include <functional>

#include "family/ReglagesSysteme.h"
#include "shell/stores/FichierCollection.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreCollection : public StoreTest {
 protected:
  static std::string adresse(int j) { return "client" + std::to_string(j) + "@exemple.fr"; }
  static std::string societe(int j) { return "Maison " + std::to_string(j); }
  // Index 0 of each list is filled too, although the store does not carry it, so that a test can
  // see it left out.
  void remplit() {
    for (int k = 0; k < 15; ++k) projets_recents[k] = "C:\\Projets\\r" + std::to_string(k) + ".bmp";
    for (int j = 0; j < 100; ++j) {
      adresses_destinataires[j] = adresse(j);
      societes_destinataires[j] = societe(j);
    }
    adresse_emetteur = "atelier@exemple.fr";
    date_sauvegarde_destinataires = "12/3/2015";
    date_restauration_destinataires = "13/3/2015";
  }
};

TEST_F(StoreCollection, WritesEveryListAtItsOffsets) {
  // The offsets add up as 14 project slots of 260 bytes (3640), one more slot up to 3900, 100
  // recipient slots up to 29900, 100 company slots up to 55900, the sender's 260 bytes up to
  // 56160, and two dates of 50 bytes, which gives 56260.
  Octets avant(56260, 0);
  pose_texte(avant, 3640, "réservé");
  pose_texte(avant, 3900, "edition@garde.fr");  // recipient slot 0 is never stored
  pose_texte(avant, 29900, "Garde");
  ecrit(natif("collection.inf"), avant);
  lecture_collection();
  remplit();
  sauvegarde_collection();

  const Octets f = lit(natif("collection.inf"));
  ASSERT_EQ(f.size(), 56260u);
  // Project k goes to slot k - 1: project 1 at offset 0, project 14 at 3380. The fifteenth slot,
  // at 3640, is written empty, so the text put there beforehand disappears.
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(texte(f, 260 * (k - 1)), "C:\\Projets\\r" + std::to_string(k) + ".bmp");
  EXPECT_EQ(texte(f, 3640), "");
  EXPECT_EQ(texte(f, 3900), "edition@garde.fr");
  EXPECT_EQ(texte(f, 29900), "Garde");
  for (int j = 1; j <= 99; ++j) {
    EXPECT_EQ(texte(f, 3900 + 260 * j), adresse(j));
    EXPECT_EQ(texte(f, 29900 + 260 * j), societe(j));
  }
  EXPECT_EQ(texte(f, 55900), "atelier@exemple.fr");
  EXPECT_EQ(texte(f, 56160, 50), "12/3/2015");
  EXPECT_EQ(texte(f, 56210, 50), "13/3/2015");
}

TEST_F(StoreCollection, RoundTripBringsBack99RecipientsInOrder) {
  remplit();
  sauvegarde_collection();
  // Without the reset, the checks would pass on the values that remplit left in memory.
  reinitialise_globales();
  lecture_collection();
  EXPECT_EQ(projets_recents[0], "");
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(projets_recents[k], "C:\\Projets\\r" + std::to_string(k) + ".bmp");
  EXPECT_EQ(adresses_destinataires[0], "");
  for (int j = 1; j <= 99; ++j) {
    EXPECT_EQ(adresses_destinataires[j], adresse(j));
    EXPECT_EQ(societes_destinataires[j], societe(j));
  }
  EXPECT_EQ(adresse_emetteur, "atelier@exemple.fr");
  EXPECT_EQ(date_sauvegarde_destinataires, "12/3/2015");
  EXPECT_EQ(date_restauration_destinataires, "13/3/2015");
}

// Each global list goes to its record field, cut whole as the record cuts it.
TEST_F(StoreCollection, TheWorkingTextsAreStoredInTheirFields) {
  const struct {
    std::string* variable;
    std::function<std::string()> champ;
    std::size_t largeur;
  } champs[] = {{&adresses_destinataires[5], [] { return listes_collection.adresse(5); }, 260},
                {&adresse_emetteur, [] { return listes_collection.emetteur(); }, 260},
                {&date_sauvegarde_destinataires, [] { return listes_collection.date_sauvegarde(); }, 50},
                {&date_restauration_destinataires, [] { return listes_collection.date_restauration(); }, 50}};
  // Each text is 40 characters too long: 300 for a field of 260 keeps 259, and 90 for a field of
  // 50 keeps 49, one byte being left for the final zero.
  for (const auto& c : champs) *c.variable = std::string(c.largeur + 40, 'y');
  sauvegarde_collection();
  for (const auto& c : champs) EXPECT_EQ(c.champ(), std::string(c.largeur - 1, 'y')) << c.largeur;
  reinitialise_globales();
  lecture_collection();
  for (const auto& c : champs) EXPECT_EQ(*c.variable, std::string(c.largeur - 1, 'y')) << c.largeur;
}

TEST_F(StoreCollection, MissingStoreIsCreatedAsOneZeroRecord) {
  lecture_collection();
  EXPECT_EQ(lit(natif("collection.inf")), Octets(56260, 0));
  EXPECT_EQ(adresses_destinataires[1], "");
}

TEST_F(StoreCollection, ShortStoreIsCompletedAndTheRestKeepsItsValues) {
  // These 4680 bytes hold the projects and recipient slots 0 to 2, so the companies, the sender
  // and the dates lie past the end.
  Octets f(3900 + 260 * 3, 0);
  pose_texte(f, 0, "C:\\Projets\\court.bmp");
  pose_texte(f, 3900 + 260 * 2, "deux@exemple.fr");
  ecrit(natif("collection.inf"), f);
  // This goes into the record in memory before the read: a field the file lacks keeps its value
  // there, which then reaches both the global and the completed file.
  listes_collection.set_emetteur("image@exemple.fr");
  lecture_collection();
  EXPECT_EQ(projets_recents[1], "C:\\Projets\\court.bmp");
  EXPECT_EQ(adresses_destinataires[2], "deux@exemple.fr");
  EXPECT_EQ(societes_destinataires[2], "");
  EXPECT_EQ(adresse_emetteur, "image@exemple.fr");
  const Octets apres = lit(natif("collection.inf"));
  ASSERT_EQ(apres.size(), 56260u);
  EXPECT_EQ(texte(apres, 55900), "image@exemple.fr");
}

TEST_F(StoreCollection, SpreadsAndRefreshesTheSettingsImage) {
  reglages_systeme.set_acces_par_menu(1);
  reglages_systeme.set_position_onglets(2);
  reglages_systeme.set_serveur_ftp(4, "ftp.quatre.example");
  reglages_systeme.set_champ_mot_de_passe_ftp(4, "clair");
  lecture_collection();
  EXPECT_EQ(acces_par_menu, 1);
  EXPECT_EQ(position_onglets, 2);
  EXPECT_EQ(serveurs_ftp[4], "ftp.quatre.example");
  EXPECT_EQ(mots_de_passe_ftp[4], "clair");

  acces_par_menu = 0;
  position_onglets = 4;
  serveurs_ftp[7] = "ftp.sept.example";
  sauvegarde_collection();
  EXPECT_EQ(reglages_systeme.acces_par_menu(), 0);
  EXPECT_EQ(reglages_systeme.position_onglets(), 4);
  EXPECT_EQ(reglages_systeme.serveur_ftp(7), "ftp.sept.example");
  // The save puts the working password into its field in another form; the test pins the
  // difference, not the form.
  EXPECT_NE(reglages_systeme.champ_mot_de_passe_ftp(4), "clair");
  EXPECT_FALSE(existe(reglages()));  // the settings store itself is not written
}

TEST_F(StoreCollection, UnreadableStoreKeepsTheListsButStillSpreadsTheSettings) {
  // A folder under the store's name cannot be read as a file, which makes the read fail.
  std::filesystem::create_directory(natif("collection.inf"));
  adresses_destinataires[3] = "garde@exemple.fr";
  reglages_systeme.set_serveur_ftp(1, "ftp.un.example");
  lecture_collection();
  EXPECT_EQ(adresses_destinataires[3], "garde@exemple.fr");
  EXPECT_EQ(serveurs_ftp[1], "ftp.un.example");
}

}  // namespace
}  // namespace ostrel_test
