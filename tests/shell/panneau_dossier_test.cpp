// The builder of the folder panels gives each of the four the controls, places,
// texts and limits the main window designs for it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>

#include "platform/vcl/Vcl.h"
#include "shell/PanneauDossier.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;

namespace {

// One line per control: class, name, bounds, text, shown, and an edit's limit.
std::string decrit(const TControl* c) {
  std::ostringstream o;
  o << typeid(*c).name() << ' ' << c->Name() << ' ' << c->Left() << ',' << c->Top() << ',' << c->Width() << ','
    << c->Height() << " [" << c->Caption() << "] " << (c->Visible() ? "visible" : "cache");
  if (auto* e = dynamic_cast<const TEdit*>(c)) o << " max " << e->MaxLength();
  return o.str();
}

std::string decrit_panneau(const TPanel* p) {
  std::string s = decrit(p) + "\n";
  for (int i = 0; i < p->ControlCount(); ++i) s += "  " + decrit(p->Controls(i)) + "\n";
  return s;
}

class PanneauxDossier : public ostrel_test::FenetreTest {};

TEST_F(PanneauxDossier, TheBuilderMakesEachPanelAsTheMainWindowHasIt) {
  TForm1& f = demarre();
  for (const PanneauDossier* d : {&dossier_archivage, &dossier_archivage_autre, &dossier_ftp_poste,
                                  &dossier_ftp_serveur}) {
    SCOPED_TRACE(d->nom);
    auto* attendu = dynamic_cast<TPanel*>(f.FindComponent(d->nom));
    ASSERT_NE(attendu, nullptr);
    auto* forme = NewForm<TForm>(Application);
    TPanel* construit = panneau_dossier(forme, forme, *d);
    auto* titre = dynamic_cast<TLabel*>(forme->FindComponent(d->titre_nom));
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->Caption(), d->titre);
    // The start puts the language's texts into the labels: the built ones take
    // the same, so that what is compared is the panel's shape.
    for (int i = 0; i < construit->ControlCount(); ++i)
      if (auto* l = dynamic_cast<TLabel*>(construit->Controls(i)))
        if (auto* montre = f.FindComponent(l->Name()))
          l->SetCaption(dynamic_cast<TControl*>(montre)->Caption());
    EXPECT_EQ(decrit_panneau(construit), decrit_panneau(attendu));
    delete forme;
  }
}

TEST_F(PanneauxDossier, BuildingAgainGivesBackThePanelAndItsControls) {
  auto* forme = NewForm<TForm>(Application);
  TPanel* premier = panneau_dossier(forme, forme, dossier_ftp_poste);
  const int composants = forme->ComponentCount();
  const std::string avant = decrit_panneau(premier);
  EXPECT_EQ(panneau_dossier(forme, forme, dossier_ftp_poste), premier);
  EXPECT_EQ(forme->ComponentCount(), composants);
  EXPECT_EQ(decrit_panneau(premier), avant);
  // The name is cut at 30 characters, as in every folder panel.
  auto* saisie = dynamic_cast<TEdit*>(forme->FindComponent("Edit18"));
  ASSERT_NE(saisie, nullptr);
  EXPECT_EQ(saisie->MaxLength(), 30);
  delete forme;
}

}  // namespace
