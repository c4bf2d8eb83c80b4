#include "family/ReglagesSysteme.h"

#include "platform/win32/Secrets.h"
#include "family/ListesCollection.h"
#include "shell/stores/FichierCollection.h"
#include "shell/stores/FichierReglages.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreReglages : public StoreTest {
 protected:
  static std::size_t ftp(std::size_t table, int k) { return table + 260 * k; }
};

TEST_F(StoreReglages, MissingStoreIsCreatedAsOneZeroRecordInTheConfigurationFolder) {
  lecture_reglages_systeme();
  EXPECT_EQ(lit(reglages()), Octets(20584, 0));
  EXPECT_FALSE(existe(natif("initialise22.bin")));
  EXPECT_EQ(langue_interface, 0);
  lecture_reglages_systeme();
  EXPECT_EQ(taille(reglages()), 20584);
}

TEST_F(StoreReglages, EachEditionUsesItsOwnFileName) {
  for (const char* nom : {"initialise21.bin", "initialise16.bin"}) {
    nom_reglages_systeme = nom;
    langue_interface = 2;
    sauvegarde_reglages_systeme();
    EXPECT_EQ(taille(win32::ConfigFolder() + "/" + nom), 20584) << nom;
  }
  EXPECT_FALSE(existe(win32::ConfigFolder() + "/initialise22.bin"));
}

TEST_F(StoreReglages, WritesItsFieldsAndKeepsTheReservedOnes) {
  Octets avant(20584, 0);
  for (std::size_t i = 4; i < 284; ++i) avant[i] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 4192; i < 8096; ++i) avant[i] = 0x5a;
  pose_entier(avant, 284, 6);
  pose_entier(avant, 288, 5);
  pose_texte(avant, ftp(8104, 0), "edite.example");
  ecrit(reglages(), avant);
  lecture_reglages_systeme();
  lecture_collection();

  langue_interface = 1;
  acces_par_menu = 1;
  position_onglets = 3;
  for (int k = 0; k < 15; ++k) projets_recents[k] = "C:\\Projets\\p" + std::to_string(k) + ".bmp";
  serveurs_ftp[0] = "jamais.example";
  serveurs_ftp[1] = "ftp.un.example";
  utilisateurs_ftp[1] = "anne";
  mots_de_passe_ftp[1] = "sésame-1";
  serveurs_ftp[6] = "ftp.six.example";
  serveurs_ftp[15] = "ftp.quinze.example";
  utilisateurs_ftp[15] = "zoé";
  sauvegarde_reglages_systeme();

  const Octets f = lit(reglages());
  ASSERT_EQ(f.size(), 20584u);
  EXPECT_EQ(entier(f, 0), 1);
  for (std::size_t i = 4; i < 284; ++i) {
    ASSERT_EQ(f[i], avant[i]) << i;
  }
  EXPECT_EQ(entier(f, 284), 6);
  EXPECT_EQ(entier(f, 288), 5);
  for (int k = 0; k < 14; ++k)
    EXPECT_EQ(texte(f, 292 + 260 * k), "C:\\Projets\\p" + std::to_string(k + 1) + ".bmp");
  EXPECT_EQ(texte(f, 292 + 260 * 14), "");
  for (std::size_t i = 4192; i < 8096; ++i) {
    ASSERT_EQ(f[i], 0x5a) << i;
  }
  EXPECT_EQ(entier(f, 8096), 1);
  EXPECT_EQ(entier(f, 8100), 3);
  EXPECT_EQ(texte(f, ftp(8104, 0)), "edite.example");
  EXPECT_EQ(texte(f, ftp(8104, 1)), "ftp.un.example");
  EXPECT_EQ(texte(f, ftp(12264, 1)), "anne");
  EXPECT_EQ(texte(f, ftp(8104, 6)), "ftp.six.example");
  EXPECT_EQ(texte(f, ftp(8104, 15)), "ftp.quinze.example");
  EXPECT_EQ(texte(f, ftp(12264, 15)), "zoé");
  EXPECT_TRUE(win32::IsProtectedSecret(texte(f, ftp(16424, 1))));
  EXPECT_FALSE(contient(f, "sésame-1"));
  EXPECT_EQ(texte(f, ftp(16424, 2)), "");
}

TEST_F(StoreReglages, RoundTripThroughBothReaders) {
  langue_interface = 2;
  acces_par_menu = 1;
  position_onglets = 4;
  for (int k = 1; k < 16; ++k) {
    serveurs_ftp[k] = "ftp" + std::to_string(k) + ".example";
    utilisateurs_ftp[k] = "user" + std::to_string(k);
    mots_de_passe_ftp[k] = "mdp " + std::to_string(k);
  }
  sauvegarde_reglages_systeme();
  sauvegarde_reglages_systeme();  // a second save keeps the same protected fields
  const Octets premier = lit(reglages());

  reinitialise_globales();
  lecture_reglages_systeme();
  lecture_collection();
  EXPECT_EQ(langue_interface, 2);
  EXPECT_EQ(acces_par_menu, 1);
  EXPECT_EQ(position_onglets, 4);
  for (int k = 1; k < 16; ++k) {
    EXPECT_EQ(serveurs_ftp[k], "ftp" + std::to_string(k) + ".example");
    EXPECT_EQ(utilisateurs_ftp[k], "user" + std::to_string(k));
    EXPECT_EQ(mots_de_passe_ftp[k], "mdp " + std::to_string(k));
  }
  EXPECT_EQ(serveurs_ftp[0], "");
  sauvegarde_reglages_systeme();
  EXPECT_EQ(lit(reglages()), premier);
}

TEST_F(StoreReglages, LanguageOutsideTheTablesIsReadAsFrench) {
  for (std::int32_t valeur : {3, -1, 7, 1 << 20}) {
    Octets f(20584, 0);
    pose_entier(f, 0, valeur);
    ecrit(reglages(), f);
    langue_interface = 1;
    lecture_reglages_systeme();
    EXPECT_EQ(langue_interface, 0) << valeur;
  }
}

TEST_F(StoreReglages, ClearTextPasswordOfAnOlderStoreIsUpgradedAtSave) {
  Octets f(20584, 0);
  pose_texte(f, ftp(8104, 3), "ftp.ancien.example");
  pose_texte(f, ftp(12264, 3), "marc");
  pose_texte(f, ftp(16424, 3), "motclair42");
  ecrit(reglages(), f);
  lecture_reglages_systeme();
  lecture_collection();
  EXPECT_EQ(mots_de_passe_ftp[3], "motclair42");

  sauvegarde_reglages_systeme();
  const Octets apres = lit(reglages());
  EXPECT_FALSE(contient(apres, "motclair42"));
  EXPECT_TRUE(win32::IsProtectedSecret(texte(apres, ftp(16424, 3))));

  reinitialise_globales();
  lecture_reglages_systeme();
  lecture_collection();
  EXPECT_EQ(mots_de_passe_ftp[3], "motclair42");
}

TEST_F(StoreReglages, ShortStoreIsCompletedAndTheRestKeepsStartValues) {
  Octets f(8100, 0);
  pose_entier(f, 0, 2);
  pose_entier(f, 8096, 1);
  ecrit(reglages(), f);
  lecture_reglages_systeme();
  EXPECT_EQ(langue_interface, 2);
  EXPECT_EQ(acces_par_menu, 1);
  EXPECT_EQ(position_onglets, 0);
  const Octets apres = lit(reglages());
  ASSERT_EQ(apres.size(), 20584u);
  EXPECT_EQ(entier(apres, 0), 2);
  EXPECT_EQ(entier(apres, 8100), 0);
}

// The server name reaches its field, cut whole as the record cuts it.
TEST_F(StoreReglages, TheServerNamesAreStoredInTheirFields) {
  serveurs_ftp[2] = std::string(257, 'a') + "ééé";
  sauvegarde_reglages_systeme();
  EXPECT_EQ(reglages_systeme.serveur_ftp(2), std::string(257, 'a') + "é");
  EXPECT_EQ(texte(lit(reglages()), ftp(8104, 2)), reglages_systeme.serveur_ftp(2));
}

}  // namespace
}  // namespace ostrel_test
