/*
 * Runs the reads and saves of several stores together, as a start and a close of the program do,
 * and compares the file sizes after each. A first start creates some stores full and others empty,
 * the first close fills the empty ones, and later starts must change no size.
 */
#include <filesystem>

#include "shell/Globales.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollection.h"
#include "shell/stores/FichierContexte.h"
#include "shell/stores/FichierHistorique.h"
#include "shell/stores/FichierProg.h"
#include "shell/stores/FichierReglages.h"
#include "tests/shell/stores/FenetreTemoin.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreDemarrage : public StoreTest {
 protected:
  // The stores in the order the main window reads them at start.
  void demarre() {
    lecture_historique();
    // The settings are read before the collection because lecture_collection spreads the settings
    // image over the globals.
    lecture_reglages_systeme();
    lecture_collection();
    lecture_prog();
    FenetreTemoin fenetre;
    rappel_contexte_affichage(fenetre);
    lecture_clients();
  }
  void ferme() {
    FenetreTemoin fenetre;
    sauvegarde_clients();
    sauvegarde_reglages_systeme();
    sauvegarde_collection();
    sauvegarde_prog();
    sauvegarde_contexte_affichage(fenetre);
    sauvegarde_historique();
  }
  std::vector<std::int64_t> tailles() {
    return {taille(natif("historique.inf")), taille(reglages()),         taille(natif("collection.inf")),
            taille(natif("prog.inf")),       taille(natif("stat7.fig")), taille(natif("clients.inf")),
            taille(natif("donnees.inf"))};
  }
};

TEST_F(StoreDemarrage, FirstStartsLeaveEmptyOrFullRecordsAndNeverGrowAStore) {
  // In the order of tailles: three stores are created at full size, prog.inf, stat7.fig and
  // clients.inf are created empty, and -1 stands for donnees.inf, which does not exist.
  const std::vector<std::int64_t> premier = {17981608, 20584, 56260, 0, 0, 0, -1};
  demarre();
  EXPECT_EQ(tailles(), premier);
  reinitialise_globales();
  demarre();
  EXPECT_EQ(tailles(), premier);

  ferme();
  const std::vector<std::int64_t> complet = {17981608, 20584, 56260, 2872, 180, 7636, -1};
  EXPECT_EQ(tailles(), complet);
  for (int i = 0; i < 2; ++i) {
    reinitialise_globales();
    demarre();
    EXPECT_EQ(tailles(), complet);
  }
  // No temporary file is left beside the stores.
  int fichiers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier_)) fichiers += e.is_regular_file();
  // These are historique, collection, prog, stat7 and clients; the settings store is not directly
  // in this folder.
  EXPECT_EQ(fichiers, 5);
}

}  // namespace
}  // namespace ostrel_test
