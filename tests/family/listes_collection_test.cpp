// collection.inf's record: its lists at their offsets, texts up to their
// widths, and a file an older version grew.
#include "family/ListesCollection.h"

#include <functional>

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Checks the fixed record of collection.inf from both sides: raw bytes at known offsets after a
// write, and values read back through the class. The fields follow one another without gaps up to
// 56260 bytes, so a change of one width would move all that come after it. The last test starts
// from a file of two records and expects only the first to remain.
class StoreCollection : public DossierStoreTest {
 protected:
  const std::string fichier = "collection.inf";
};

TEST_F(StoreCollection, EachListSitsAtItsOffset) {
  ListesCollection l;
  // Recent projects count from 1, while addresses and companies count from 0. Project k therefore
  // lies at 260 * (k - 1): number 14 starts at 3380 and ends at 3640, where the reserved field
  // begins.
  for (int k = 1; k <= 14; ++k) ASSERT_TRUE(l.set_projet_recent(k, "C:\\Projets\\r" + std::to_string(k) + ".bmp"));
  for (int j = 0; j <= 99; ++j) {
    l.set_adresse(j, "client" + std::to_string(j) + "@exemple.fr");
    l.set_societe(j, "Maison " + std::to_string(j));
  }
  l.set_emetteur("atelier@exemple.fr");
  l.set_date_sauvegarde("12/3/2015");
  l.set_date_restauration("13/3/2015");
  ASSERT_TRUE(l.ecrit(fichier));

  const Octets f = lit(natif(fichier));
  ASSERT_EQ(f.size(), 56260u);
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(texte(f, 260 * (k - 1)), "C:\\Projets\\r" + std::to_string(k) + ".bmp");
  // The two tables touch: address 99 starts at 3900 + 25740 = 29640 and ends at 29900, the first
  // byte of the companies.
  for (int j = 0; j <= 99; ++j) {
    EXPECT_EQ(texte(f, 3900 + 260 * j), "client" + std::to_string(j) + "@exemple.fr");
    EXPECT_EQ(texte(f, 29900 + 260 * j), "Maison " + std::to_string(j));
  }
  EXPECT_EQ(texte(f, 55900), "atelier@exemple.fr");
  EXPECT_EQ(texte(f, 56160, 50), "12/3/2015");
  EXPECT_EQ(texte(f, 56210, 50), "13/3/2015");

  // The reserved field before the recipients reads empty once emptied.
  Octets reserve = f;
  // The text is put straight into the bytes and the file read again before emptying; without it
  // the field would already be blank and the check would prove nothing.
  pose_texte(reserve, 3640, "réservé");
  ecrit(natif(fichier), reserve);
  l.lit(fichier);
  l.vide_reserve();
  l.ecrit(fichier);
  EXPECT_EQ(texte(lit(natif(fichier)), 3640), "");
}

TEST_F(StoreCollection, TextsUpToTheirWidthComeBackWholeLongerOnesCut) {
  // Pairs a setter with its getter, so the same steps run on the 260-byte and the 50-byte fields.
  struct Champ {
    std::function<void(ListesCollection&, const std::string&)> pose;
    std::function<std::string(const ListesCollection&)> relit;
    std::size_t largeur;
  };
  const Champ champs[] = {
      {[](ListesCollection& l, const std::string& v) { l.set_adresse(5, v); },
       [](const ListesCollection& l) { return l.adresse(5); }, 260},
      {[](ListesCollection& l, const std::string& v) { l.set_emetteur(v); },
       [](const ListesCollection& l) { return l.emetteur(); }, 260},
      {[](ListesCollection& l, const std::string& v) { l.set_date_sauvegarde(v); },
       [](const ListesCollection& l) { return l.date_sauvegarde(); }, 50},
      {[](ListesCollection& l, const std::string& v) { l.set_date_restauration(v); },
       [](const ListesCollection& l) { return l.date_restauration(); }, 50}};
  ListesCollection l;
  // The longest text that fits, one byte being kept for the closing zero: 259 or 49 characters.
  for (const auto& c : champs) c.pose(l, std::string(c.largeur - 1, 'x'));
  l.ecrit(fichier);
  ListesCollection relu;
  relu.lit(fichier);
  for (const auto& c : champs) EXPECT_EQ(c.relit(relu), std::string(c.largeur - 1, 'x')) << c.largeur;

  // Now 300 and 90 characters, which must come back as 259 and 49. The new letter keeps text left
  // from the first pass from being taken for a good result.
  for (const auto& c : champs) c.pose(l, std::string(c.largeur + 40, 'y'));
  l.ecrit(fichier);
  relu.lit(fichier);
  for (const auto& c : champs) EXPECT_EQ(c.relit(relu), std::string(c.largeur - 1, 'y')) << c.largeur;
}

TEST_F(StoreCollection, AStoreGrownByAnOlderVersionIsBroughtBackToOneRecord) {
  Octets deux(2 * 56260, 0);
  pose_texte(deux, 3900 + 260, "premier@exemple.fr");
  // Same entry in the second record but another address, so the value read tells which record was
  // used.
  pose_texte(deux, 56260 + 3900 + 260, "second@exemple.fr");
  ecrit(natif(fichier), deux);
  ListesCollection l;
  ASSERT_TRUE(l.lit_et_complete(fichier));
  EXPECT_EQ(l.adresse(1), "premier@exemple.fr");
  // No ecrit is called here, so lit_et_complete itself must have cut the file down.
  EXPECT_EQ(taille(natif(fichier)), 56260);
}

}  // namespace
}  // namespace ostrel_test
