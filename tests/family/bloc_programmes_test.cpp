// prog.inf's record: eleven command lines and the mannequin markers at their
// offsets, and a line too long for its slot refused whole.
#include "family/BlocProgrammes.h"

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreProg : public DossierStoreTest {};

TEST_F(StoreProg, TheRecordHoldsElevenLinesAndTheMannequinMarkers) {
  Octets f(2872, 0);
  for (int k = 0; k < 11; ++k) pose_texte(f, 260 * k, "ligne " + std::to_string(k));
  pose_entier(f, 2860, 1);
  pose_entier(f, 2864, 2);
  ecrit(natif("prog.inf"), f);
  BlocProgrammes b;
  ASSERT_NE(b.lit("prog.inf"), win32::StoreRead::Failed);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(b.ligne(k), "ligne " + std::to_string(k)) << k;
  EXPECT_EQ(b.marqueur_mannequin(), 1);
  EXPECT_EQ(b.format_mannequin(), 2);

  // A line that does not fit is refused and the slot keeps its line.
  EXPECT_FALSE(b.set_ligne(BlocProgrammes::LigneDernierOutil, "C:\\" + std::string(300, 'o') + ".exe"));
  EXPECT_TRUE(b.set_ligne(BlocProgrammes::LigneDecompression, "C:\\Outils\\unzip.exe"));
  b.ecrit("prog.inf");
  const Octets apres = lit(natif("prog.inf"));
  ASSERT_EQ(apres.size(), 2872u);
  EXPECT_EQ(texte(apres, 260 * 9), "ligne 9");
  EXPECT_EQ(texte(apres, 260 * 10), "C:\\Outils\\unzip.exe");
}

}  // namespace
}  // namespace ostrel_test
