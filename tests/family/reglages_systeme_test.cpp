// The settings store's record: each field at its offset in a 20,584-byte file,
// the reserved bytes between them left as they were, and texts cut whole.
#include "family/ReglagesSysteme.h"

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Fixture for the settings record. The tests write through ReglagesSysteme, then read the raw
// bytes back with lit, entier and texte, so an error made alike in the reader and the writer would
// still show.
class StoreReglages : public DossierStoreTest {
 protected:
  // Byte offset of entry k in a table of 260-byte texts. Sixteen entries fill 4160 bytes, so the
  // tables meet end to end: 8104 + 4160 = 12264, 12264 + 4160 = 16424, and 16424 + 4160 = 20584,
  // the file's size.
  static std::size_t ftp(std::size_t table, int k) { return table + 260 * k; }
  const std::string fichier = "initialise22.bin";
};

TEST_F(StoreReglages, EachFieldSitsAtItsOffsetAndTheReservedBytesStay) {
  Octets avant(20584, 0);
  // The two reserved ranges get non-zero contents, their own index or 0x5a, because bytes left at
  // zero could not show whether a write had cleared them. Everything else starts at zero, so a
  // non-zero field read back further down comes from a setter.
  for (std::size_t i = 4; i < 20; ++i) avant[i] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 4192; i < 8096; ++i) avant[i] = 0x5a;
  ecrit(natif(fichier), avant);
  ReglagesSysteme r;
  ASSERT_TRUE(r.lit_et_complete(fichier));
  r.set_langue(1);
  r.set_image_recue("recu.jpg");
  r.set_index_projet_recent(6);
  r.set_projet_recent_courant(5);
  for (int k = 0; k < 15; ++k) ASSERT_TRUE(r.set_copie_recent(k, "C:\\Projets\\p" + std::to_string(k) + ".bmp"));
  r.set_acces_par_menu(1);
  r.set_position_onglets(3);
  // The first and last entries pin both ends of each table; entry 15 of the last one ends at byte
  // 20584, where the file ends.
  for (int k : {0, 15}) {
    r.set_serveur_ftp(k, "ftp" + std::to_string(k) + ".example");
    r.set_utilisateur_ftp(k, "user" + std::to_string(k));
    r.set_champ_mot_de_passe_ftp(k, "ref" + std::to_string(k));
  }
  ASSERT_TRUE(r.ecrit(fichier));

  const Octets f = lit(natif(fichier));
  ASSERT_EQ(f.size(), 20584u);
  EXPECT_EQ(entier(f, 0), 1);
  for (std::size_t i = 4; i < 20; ++i) {
    ASSERT_EQ(f[i], avant[i]) << i;
  }
  EXPECT_EQ(texte(f, 20), "recu.jpg");
  EXPECT_EQ(entier(f, 284), 6);
  EXPECT_EQ(entier(f, 288), 5);
  // Fifteen copies from 292 end at 292 + 260 * 15 = 4192, the first reserved byte, so a copy
  // written one entry too far would break the 0x5a check that follows.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(texte(f, 292 + 260 * k), "C:\\Projets\\p" + std::to_string(k) + ".bmp");
  for (std::size_t i = 4192; i < 8096; ++i) {
    ASSERT_EQ(f[i], 0x5a) << i;
  }
  EXPECT_EQ(entier(f, 8096), 1);
  EXPECT_EQ(entier(f, 8100), 3);
  for (int k : {0, 15}) {
    EXPECT_EQ(texte(f, ftp(8104, k)), "ftp" + std::to_string(k) + ".example");
    EXPECT_EQ(texte(f, ftp(12264, k)), "user" + std::to_string(k));
    EXPECT_EQ(texte(f, ftp(16424, k)), "ref" + std::to_string(k));
  }
  // Entry 1 was not set and lies right after entry 0, so it also shows that nothing spilled over.
  EXPECT_EQ(texte(f, ftp(8104, 1)), "");

  ReglagesSysteme relu;
  relu.lit(fichier);
  EXPECT_EQ(relu.langue(), 1);
  EXPECT_EQ(relu.copie_recent(14), "C:\\Projets\\p14.bmp");
  EXPECT_EQ(relu.serveur_ftp(15), "ftp15.example");
  EXPECT_EQ(relu.champ_mot_de_passe_ftp(0), "ref0");
}

TEST_F(StoreReglages, LongServerNameIsCutAtACharacterBoundary) {
  ReglagesSysteme r;
  // A text keeps at most 259 bytes of its 260. Here 257 letters and one two-byte "é" make exactly
  // 259, and the next "é" would need 261. With 258 letters the "é" would end at 260, so it goes as
  // a whole instead of leaving half a character.
  r.set_serveur_ftp(2, std::string(257, 'a') + "ééé");
  r.ecrit(fichier);
  EXPECT_EQ(texte(lit(natif(fichier)), ftp(8104, 2)), std::string(257, 'a') + "é");
  r.set_serveur_ftp(2, std::string(258, 'a') + "é");
  r.ecrit(fichier);
  EXPECT_EQ(texte(lit(natif(fichier)), ftp(8104, 2)), std::string(258, 'a'));
}

}  // namespace
}  // namespace ostrel_test
