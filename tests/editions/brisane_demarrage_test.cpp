// The collection edition starts on its own stores, without the large-volume window.
#include <gtest/gtest.h>

#include <unistd.h>

#include "editions/brisane/EditionBrisane.h"
#include "mail/Courrier.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "tests/editions/BrisaneTest.h"

using namespace ostrel;

namespace {

class DemarrageBrisane : public ostrel_test::BrisaneTest {};

TEST_F(DemarrageBrisane, StartsOnItsOwnStoresWithoutTheLargeVolumeWindow) {
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  reinitialise_globales();
  reinitialise_etat_fenetre();
  applique_stores(edition_brisane());
  fenetre.reset(cree_fenetres_demarrage(edition_brisane()));
  EXPECT_EQ(Form10, nullptr);
  EXPECT_EQ(nom_reglages_systeme, "initialise16.bin");
  ferme();
  EXPECT_EQ(taille(dossier / "historique"), 7064008);
  EXPECT_EQ(taille(dossier / "clients.inf"), 7532);
  EXPECT_EQ(taille(reglages()), 20584);
}

}  // namespace
