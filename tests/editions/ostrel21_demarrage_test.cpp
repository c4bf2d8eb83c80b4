// The second build starts its windows under its own description.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "archive/Archivage.h"
#include "editions/ostrel21/EditionOstrel21.h"
#include "mail/Courrier.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

class DemarrageOstrel21 : public ostrel_test::FenetreTest {};

// The large-volume window emptied the packages of the last large mailing when
// it was made at start; the start still does, without making it (no window but
// the main one is made), and the builds without it leave them.
TEST_F(DemarrageOstrel21, StartsWithoutTheLargeVolumeWindowAndKeepsItsWorkFolder) {
  const struct {
    const DescriptionEdition& description;
    bool fenetre_envoi;
    const char* reglages;
    std::int64_t historique;
  } cas[] = {{edition_ostrel21(), false, "initialise21.bin", 6916008},
             {edition_ostrel(), true, "initialise22.bin", 17981608}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reglages);
    fs::remove_all(dossier);
    const fs::path paquet = dossier / "Archives_R/2026/temp/liste_archives/paquet.zip";
    fs::create_directories(paquet.parent_path());
    std::ofstream(paquet) << "paquet d'un envoi";
    ASSERT_EQ(::chdir(dossier.c_str()), 0);

    reinitialise_globales();
    reinitialise_etat_fenetre();
    applique_stores(c.description);
    fenetre.reset(cree_fenetres_demarrage(c.description));
    EXPECT_EQ(AllForms(), std::vector<TCustomForm*>{fenetre.get()});
    EXPECT_EQ(fs::exists(paquet), !c.fenetre_envoi);
    EXPECT_EQ(nom_reglages_systeme, c.reglages);
    EXPECT_EQ(taille(reglages()), 20584);
    EXPECT_EQ(taille(dossier / "historique.inf"), c.historique);
    ferme();
    EXPECT_EQ(taille(dossier / "historique.inf"), c.historique);
  }
}

TEST_F(DemarrageOstrel21, ShowsNoSplashAndKeepsTheTitle) {
  const DemarrageEdition& d = edition_ostrel21().demarrage;
  EXPECT_FALSE(d.ecran_accueil);
  EXPECT_STREQ(d.titre, "Ostrel v2");
  EXPECT_TRUE(edition_ostrel().demarrage.ecran_accueil);
}

}  // namespace
