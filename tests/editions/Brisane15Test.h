#pragma once
// The earlier collection build's main window in a fresh program folder,
// started as its description says: its stores applied, then its handlers.
#include <unistd.h>

#include <memory>

#include "editions/brisane15/EditionBrisane15.h"
#include "family/Ressource.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierCollect94.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class Brisane15Test : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    ostrel::etat_collect94 = {};
  }
  // The record's lists are left as the test (or a store read) put them.
  ostrel::TForm1& demarre15() {
    fenetre.reset();
    ostrel::reinitialise_globales();
    ostrel::reinitialise_etat_fenetre();
    EXPECT_EQ(::chdir(dossier.c_str()), 0);
    const ostrel::DescriptionEdition& d = ostrel::edition_brisane15();
    ostrel::applique_stores(d);
    fenetre = std::make_unique<ostrel::TForm1>(Application);
    d.apres_ressource(*fenetre);
    fenetre->attend_vignettes();
    return *fenetre;
  }
  template <class T>
  T* controle(const char* nom) {
    return ostrel::trouve_si<T>(fenetre.get(), nom);
  }
  void clique(const char* nom) { controle<TSpeedButton>(nom)->Click(); }
};

}  // namespace ostrel_test
