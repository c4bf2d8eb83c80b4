// donnees.inf's record: its fields at their offsets, the plug-ins' shorter
// records, and what a missing, short or older file gives.
#include "family/DonneesEchange.h"

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreDonnees : public DossierStoreTest {
 protected:
  const std::string fichier = "donnees.inf";
};

TEST_F(StoreDonnees, WritesTheWholeRecordAtItsOffsets) {
  DonneesEchange d;
  d.set_langue(2);
  d.set_mode(4);
  d.set_hauteur_page(650);
  d.set_type_page(5);
  d.set_copie_langue(2);
  d.set_chemin("C:\\Dessins\\robé.bmp");
  d.set_second_texte("boucle.bmp");
  ASSERT_TRUE(d.ecrit(fichier));

  const Octets f = lit(natif(fichier));
  // Five integers take 20 bytes, two 260-byte texts bring that to 540, and a last integer makes
  // 544. No setter touches that last one here, so it is expected to be zero.
  ASSERT_EQ(f.size(), 544u);
  EXPECT_EQ(entier(f, 0), 2);
  EXPECT_EQ(entier(f, 4), 4);
  EXPECT_EQ(entier(f, 8), 650);
  EXPECT_EQ(entier(f, 12), 5);
  EXPECT_EQ(entier(f, 16), 2);
  EXPECT_EQ(texte(f, 20), "C:\\Dessins\\robé.bmp");
  EXPECT_EQ(texte(f, 280), "boucle.bmp");
  EXPECT_EQ(entier(f, 540), 0);

  DonneesEchange relu;
  relu.lit(fichier);
  EXPECT_EQ(relu.mode(), 4);
  EXPECT_EQ(relu.chemin(), "C:\\Dessins\\robé.bmp");
  EXPECT_EQ(relu.second_texte(), "boucle.bmp");
}

TEST_F(StoreDonnees, MissingFileIsCreatedEmptyAndLeavesTheImage) {
  DonneesEchange d;
  d.set_mode(2);
  d.lit(fichier);
  // A size of 0, not -1, shows that the read created the file. The image keeps its mode because
  // there were no bytes to load over it.
  EXPECT_EQ(taille(natif(fichier)), 0);
  EXPECT_EQ(d.mode(), 2);
}

TEST_F(StoreDonnees, PluginPrefixesWriteExactlyTheirLength) {
  DonneesEchange d;
  for (std::size_t longueur :
       {DonneesEchange::PrefixeMannequin, DonneesEchange::PrefixeTissu, DonneesEchange::PrefixeDegrades}) {
    // Storing the length as the language gives each round its own value, so bytes left from the
    // round before cannot pass the check.
    d.set_langue(static_cast<std::int32_t>(longueur));
    d.ecrit_prefixe(fichier, longueur);
    const Octets f = lit(natif(fichier));
    ASSERT_EQ(f.size(), longueur);
    EXPECT_EQ(entier(f, 0), static_cast<std::int32_t>(longueur));
  }
}

TEST_F(StoreDonnees, ShortRecordFillsOnlyItsPrefix) {
  // A fabric bank record of 52 bytes, its name in a 32-byte field.
  Octets tissu(52, 0);
  pose_entier(tissu, 0, 7);
  pose_texte(tissu, 20, "Velours");
  ecrit(natif(fichier), tissu);
  DonneesEchange d;
  d.set_second_texte("gardé");
  // The 52 bytes cover the five integers and the first 32 bytes of this text, so the short name
  // must end at its own zero despite the longer old path. The second text starts at 280, beyond
  // the record, and stays.
  d.set_chemin("ancien chemin bien plus long que trente-deux octets");

  d.lit(fichier);
  EXPECT_EQ(d.langue(), 7);
  EXPECT_EQ(d.nom_tissu(), "Velours");
  EXPECT_EQ(d.second_texte(), "gardé");
  EXPECT_EQ(taille(natif(fichier)), 52);

  // A library call afterwards writes the full record again.
  d.set_mode(1);
  d.ecrit(fichier);
  EXPECT_EQ(taille(natif(fichier)), 544);
}

TEST_F(StoreDonnees, OlderWindows1252TextIsReadAsUtf8) {
  Octets f(544, 0);
  // 0xE8 and 0xE9 are è and é in Windows-1252, but are not valid UTF-8 before a plain letter or a
  // dot. A hex escape also takes in any hex digits that follow, so a letter from a to f there
  // would need a split literal.
  pose_texte(f, 20, "C:\\Mod\xe8les\\\xe9t\xe9.bmp");
  ecrit(natif(fichier), f);
  DonneesEchange d;
  d.lit(fichier);
  EXPECT_EQ(d.chemin(), "C:\\Modèles\\été.bmp");
}

}  // namespace
}  // namespace ostrel_test
