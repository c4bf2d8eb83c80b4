#include "family/DonneesEchange.h"

#include "shell/stores/FichierDonnees.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreDonnees : public StoreTest {};

TEST_F(StoreDonnees, WritesTheWholeRecordAtItsOffsets) {
  donnees_echange.set_langue(2);
  donnees_echange.set_mode(4);
  donnees_echange.set_hauteur_page(650);
  donnees_echange.set_type_page(5);
  donnees_echange.set_copie_langue(2);
  donnees_echange.set_chemin("C:\\Dessins\\robé.bmp");
  donnees_echange.set_second_texte("boucle.bmp");
  sauvegarde_donnees();

  const Octets f = lit(natif("donnees.inf"));
  ASSERT_EQ(f.size(), 544u);
  EXPECT_EQ(entier(f, 0), 2);
  EXPECT_EQ(entier(f, 4), 4);
  EXPECT_EQ(entier(f, 8), 650);
  EXPECT_EQ(entier(f, 12), 5);
  EXPECT_EQ(entier(f, 16), 2);
  EXPECT_EQ(texte(f, 20), "C:\\Dessins\\robé.bmp");
  EXPECT_EQ(texte(f, 280), "boucle.bmp");
  EXPECT_EQ(entier(f, 540), 0);

  reinitialise_globales();
  lecture_donnees();
  EXPECT_EQ(donnees_echange.mode(), 4);
  EXPECT_EQ(donnees_echange.chemin(), "C:\\Dessins\\robé.bmp");
  EXPECT_EQ(donnees_echange.second_texte(), "boucle.bmp");
}

TEST_F(StoreDonnees, MissingFileIsCreatedEmptyAndLeavesTheImage) {
  donnees_echange.set_mode(2);
  lecture_donnees();
  EXPECT_EQ(taille(natif("donnees.inf")), 0);
  EXPECT_EQ(donnees_echange.mode(), 2);
}

TEST_F(StoreDonnees, PluginPrefixesWriteExactlyTheirLength) {
  for (std::size_t longueur :
       {DonneesEchange::PrefixeMannequin, DonneesEchange::PrefixeTissu, DonneesEchange::PrefixeDegrades}) {
    donnees_echange.set_langue(static_cast<std::int32_t>(longueur));
    sauvegarde_donnees_prefixe(longueur);
    const Octets f = lit(natif("donnees.inf"));
    ASSERT_EQ(f.size(), longueur);
    EXPECT_EQ(entier(f, 0), static_cast<std::int32_t>(longueur));
  }
}

TEST_F(StoreDonnees, ShortRecordFillsOnlyItsPrefix) {
  // A fabric bank record of 52 bytes, its name in a 32-byte field.
  Octets tissu(52, 0);
  pose_entier(tissu, 0, 7);
  pose_texte(tissu, 20, "Velours");
  ecrit(natif("donnees.inf"), tissu);
  donnees_echange.set_second_texte("gardé");
  donnees_echange.set_chemin("ancien chemin bien plus long que trente-deux octets");

  lecture_donnees();
  EXPECT_EQ(donnees_echange.langue(), 7);
  EXPECT_EQ(donnees_echange.nom_tissu(), "Velours");
  EXPECT_EQ(donnees_echange.second_texte(), "gardé");
  EXPECT_EQ(taille(natif("donnees.inf")), 52);

  // A library call afterwards writes the full record again.
  donnees_echange.set_mode(1);
  sauvegarde_donnees();
  EXPECT_EQ(taille(natif("donnees.inf")), 544);
}

TEST_F(StoreDonnees, OlderWindows1252TextIsReadAsUtf8) {
  Octets f(544, 0);
  pose_texte(f, 20, "C:\\Mod\xe8les\\\xe9t\xe9.bmp");
  ecrit(natif("donnees.inf"), f);
  lecture_donnees();
  EXPECT_EQ(donnees_echange.chemin(), "C:\\Modèles\\été.bmp");
}

}  // namespace
}  // namespace ostrel_test
