// The builder of the folder panels: a panel of the archive and FTP pages with
// its title, folder, 30-character name and row of three buttons, built once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/vcl/Vcl.h"
#include "shell/PanneauDossier.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;

namespace {

class PanneauxDossier : public ostrel_test::FenetreTest {};

TEST_F(PanneauxDossier, APanelIsBuiltHiddenWithItsRowOfButtonsAndOnlyOnce) {
  auto* forme = NewForm<TForm>(Application);
  TPanel* p = panneau_dossier(forme, forme, dossier_ftp_poste);
  EXPECT_FALSE(p->Visible());
  EXPECT_EQ(p->Caption(), "");
  auto* saisie = dynamic_cast<TEdit*>(forme->FindComponent("Edit18"));
  ASSERT_NE(saisie, nullptr);
  EXPECT_EQ(saisie->MaxLength(), 30);
  // The three buttons side by side on one row, none over another.
  int droite = -1;
  for (const BoutonPanneau& b : dossier_ftp_poste.boutons) {
    auto* bouton = dynamic_cast<TControl*>(forme->FindComponent(b.nom));
    ASSERT_NE(bouton, nullptr) << b.nom;
    EXPECT_EQ(bouton->Caption(), b.legende);
    EXPECT_EQ(bouton->Top(), 90);
    EXPECT_GE(bouton->Left(), droite) << b.nom;
    EXPECT_LE(bouton->Left() + bouton->Width(), p->Width()) << b.nom;
    droite = bouton->Left() + bouton->Width();
  }
  EXPECT_THROW(panneau_dossier(forme, forme, dossier_ftp_poste), std::logic_error);
  delete forme;
}

}  // namespace
