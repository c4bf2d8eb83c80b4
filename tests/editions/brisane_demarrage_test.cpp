// The collection edition starts on its own stores, without the large-volume window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "editions/brisane/EditionBrisane.h"
#include "family/CarnetClients.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "tests/editions/BrisaneTest.h"

using namespace ostrel;

namespace {

class DemarrageBrisane : public ostrel_test::BrisaneTest {
 protected:
  void demarre_comme_le_programme() {
    ASSERT_EQ(::chdir(dossier.c_str()), 0);
    reinitialise_globales();
    reinitialise_etat_fenetre();
    applique_stores(edition_brisane());
    fenetre.reset(cree_fenetres_demarrage(edition_brisane()));
  }
  // The close hook as the close box runs it, without ending the application
  // (the window is its main form here), so later tests still run modal loops.
  void ferme_principale() {
    TCloseAction action = caHide;
    fenetre->OnClose(fenetre.get(), action);
    fenetre.reset();
  }
};

TEST_F(DemarrageBrisane, StartsOnItsOwnStoresWithoutTheLargeVolumeWindow) {
  demarre_comme_le_programme();
  EXPECT_EQ(AllForms(), std::vector<TCustomForm*>{fenetre.get()});
  EXPECT_EQ(nom_reglages_systeme, "initialise16.bin");
  ferme_principale();
  EXPECT_EQ(taille(dossier / "historique"), 7064008);
  EXPECT_EQ(taille(dossier / "clients.inf"), 7532);
  EXPECT_EQ(taille(reglages()), 20584);
}

// The main build's clients.inf has another layout: reading it would scramble the
// settings, writing ours would lose the main build's.
TEST_F(DemarrageBrisane, TheMainBuildsClientsFileIsNeitherReadNorOverwrittenAndTheUserIsTold) {
  std::vector<std::uint8_t> principal(CarnetClients::TailleClasseur);
  for (std::size_t k = 0; k < principal.size(); ++k) principal[k] = static_cast<std::uint8_t>(k * 31 + 7);
  ecrit(dossier / "clients.inf", principal);
  repondeur.ExpectMessage("Message de BRISANE",
                          "clients.inf de ce dossier appartient à une autre version du programme (sa disposition "
                          "n'est pas celle de cette version) : il n'a été ni lu ni remplacé, et les réglages de "
                          "cette session n'y seront pas gardés.\nLancez cette version dans un dossier de programme "
                          "qui lui est propre.",
                          IDOK);
  demarre_comme_le_programme();
  EXPECT_EQ(limite_pieces_jointes, 0);
  ferme_principale();
  EXPECT_EQ(lit(dossier / "clients.inf"), principal);
}

TEST_F(DemarrageBrisane, TakesNoDroppedFiles) {
  TForm1& f = demarre_brisane();
  f.FormCreate(nullptr);
  EXPECT_FALSE(f.AcceptsFiles());
}

}  // namespace
