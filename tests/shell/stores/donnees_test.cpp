#include "family/DonneesEchange.h"

#include "shell/stores/FichierDonnees.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreDonnees : public StoreTest {
 protected:
  // The bytes of the main window's record.
  static Octets image(std::size_t longueur = DonneesEchange::Taille) {
    return Octets(donnees_echange.data(), donnees_echange.data() + longueur);
  }
};

// The main window's exchange record is donnees.inf of the current folder, whole
// or as a plug-in's prefix, both ways.
TEST_F(StoreDonnees, TheMainWindowsRecordIsDonneesInfOfTheCurrentFolder) {
  donnees_echange.set_mode(4);
  donnees_echange.set_chemin("C:\\Dessins\\robé.bmp");
  EXPECT_TRUE(sauvegarde_donnees());
  EXPECT_EQ(lit(natif("donnees.inf")), image());

  reinitialise_globales();
  lecture_donnees();
  EXPECT_EQ(donnees_echange.mode(), 4);
  EXPECT_EQ(donnees_echange.chemin(), "C:\\Dessins\\robé.bmp");

  donnees_echange.set_langue(7);
  sauvegarde_donnees_prefixe(DonneesEchange::PrefixeTissu);
  EXPECT_EQ(lit(natif("donnees.inf")), image(DonneesEchange::PrefixeTissu));

  reinitialise_globales();
  donnees_echange.set_second_texte("gardé");
  lecture_donnees_prefixe(DonneesEchange::PrefixeTissu);
  EXPECT_EQ(donnees_echange.langue(), 7);
  EXPECT_EQ(donnees_echange.second_texte(), "gardé");
}

}  // namespace
}  // namespace ostrel_test
