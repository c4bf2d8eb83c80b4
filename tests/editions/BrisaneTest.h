#pragma once
// The collection edition's main window in a fresh program folder, started as
// its description says: its stores applied, then its replaced handlers.
#include <unistd.h>

#include "editions/brisane/EditionBrisane.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class BrisaneTest : public FenetreTest {
 protected:
  ostrel::TForm1& demarre_brisane() {
    fenetre.reset();
    ostrel::reinitialise_globales();
    ostrel::reinitialise_etat_fenetre();
    EXPECT_EQ(::chdir(dossier.c_str()), 0);
    const ostrel::DescriptionEdition& d = ostrel::edition_brisane();
    ostrel::applique_stores(d);
    fenetre = std::make_unique<ostrel::TForm1>(Application);
    d.apres_ressource(*fenetre);
    fenetre->attend_vignettes();
    return *fenetre;
  }
};

}  // namespace ostrel_test
