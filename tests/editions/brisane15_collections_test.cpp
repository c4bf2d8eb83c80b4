// The earlier collection build: its start, the creation of a collection, the
// year choice and the recipient list kept in the record's entries 1 to 14.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "archive/Archivage.h"
#include "mail/Courrier.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "tests/editions/Brisane15Test.h"
#include "workbooks/Classeurs.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

class Brisane15 : public ostrel_test::Brisane15Test {};

TEST_F(Brisane15, StartsWithItsWindowsNoSplashAndItsOwnArchiveTab) {
  const DescriptionEdition& d = edition_brisane15();
  // The splash is made and never shown.
  EXPECT_TRUE(d.demarrage.ecran_accueil);
  EXPECT_FALSE(d.demarrage.accueil_montre);
  EXPECT_STREQ(d.demarrage.titre, "BRISANE v1.5");
  EXPECT_EQ(d.carnet, Edition::Collection);
  // No import of the earlier version (TForm6), no large-volume window (TForm10).
  using F = FenetreDemarrage;
  EXPECT_EQ(d.demarrage.fenetres, (std::vector<F>{F::Aide, F::GrandeImage, F::APropos, F::TransfertArchives,
                                                  F::AnneesClasseurs, F::Reglages, F::InformationArchive}));
  TForm1& f = demarre15();
  for (const char* n : {"SpeedButton124", "SpeedButton125", "SpeedButton126"}) EXPECT_EQ(controle<TControl>(n), nullptr) << n;
  EXPECT_TRUE(f.Transfertdarchive1->Enabled());
  // The picture tab's button saves (nothing to save here) and opens no help window.
  clique("SpeedButton103");
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Brisane15, ChecksACollectionNameInOrderWithItsOwnTextsAndTitles) {
  TForm1& f = demarre15();
  fs::create_directories(dossier / "Images/2026/Printemps26");
  const struct {
    int langue;
    const char* nom;
    std::string titre, texte;
  } cas[] = {
      {0, "", "Information de BRISANE", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {2, "", " Notizia di BRISANE", "Volete afferrare un Nome valido per questo collezione. \n "},
      {2, "Utilisateur", "Information di BRISANE", "Nome riservato da BRISANE (collezione per difetto).\n"},
      {0, "Robe7ch", "Information de BRISANE", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
      {0, "Robe-ete2026", "Message de BRISANE",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n"},
      {1, "Robe.ete2026", "Message of BRISANE",
       "The characters '-' ,  '_' et '.' are forbidden\n in a Name of Collection!\n"},
      {0, "Robe_ete2026", "Message de BRISANE",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n"},
      // A name is one folder, never a path.
      {0, "Robes/ete2026", "Message de BRISANE",
       "Un Nom de collection est un seul nom de dossier :\nles caractères '/' et '\\' et les caractères de "
       "contrôle y sont interdits !\n"},
      {1, "Printemps26", "Collection-> Printemps26",
       "A collection of the same name already exists, \n please seize a new Name.\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    langue_interface = c.langue;
    f.Edit4->SetText(c.nom);
    repondeur.ExpectMessage(c.titre, c.texte, IDOK);
    clique("SpeedButton1810");
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
  EXPECT_EQ(f.ListBox2->Items()->Count(), 1);
}

TEST_F(Brisane15, ACreatedCollectionIsListedEverywhereAndNothingIsSelected) {
  TForm1& f = demarre15();
  const int avant = f.ListBox2->ItemIndex();
  f.Edit4->SetText("Automne26");  // 9 characters
  clique("SpeedButton1");
  EXPECT_TRUE(fs::is_directory(dossier / "Images/2026/Automne26"));
  for (TStrings* l : {f.ComboBox5->Items(), f.ListBox2->Items(), f.ListBox3->Items(), f.ListBox5->Items()})
    EXPECT_EQ(l->Strings(l->Count() - 1), "Automne26");
  EXPECT_EQ(f.TabSheet14->Caption(), "2 Collections créées");
  EXPECT_EQ(f.Label82->Caption(), "2");
  EXPECT_EQ(f.Label109->Caption(), "2");
  EXPECT_EQ(f.ListBox2->ItemIndex(), avant);
  EXPECT_FALSE(f.Panel2->Visible());
}

TEST_F(Brisane15, AMissingYearIsOfferedUnderTheMakersTitleFromEitherYearList) {
  TForm1& f = demarre15();
  for (TComboBox* liste : {f.ComboBox3, f.ComboBox6}) {
    f.Label4->SetCaption("avant");
    liste->SetItemIndex(liste->Items()->IndexOf("2010"));
    repondeur.ExpectMessage("Message de Velmora", "Année sélectionnée non trouvée !\nVoulez vous la créer ?", IDNO);
    liste->OnChange(liste);
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(f.ComboBox3->Items()->Strings(f.ComboBox3->ItemIndex()), "2026");
    EXPECT_EQ(f.Label4->Caption(), "avant");
    EXPECT_FALSE(fs::exists(dossier / "Images/2010"));
  }
}

// Entries 1 to 14 of the record; each item of the combo keeps its entry.
TEST_F(Brisane15, AnAddressTakesTheFirstFreeEntryAndTheListHoldsFourteen) {
  const struct {
    const char* cas;
    int listes;      // entries 1..n filled before the start
    int trou;        // an entry left empty by an older build, 0 for none
    std::string saisie;
    int entree;      // where it goes, 0: nowhere
    int items;       // the combo afterwards
    std::string reste;  // the field afterwards
  } cas[] = {
      {"13 listed", 13, 0, "n14@exemple.fr", 14, 14, ""},
      {"14 listed", 14, 0, "n15@exemple.fr", 0, 14, "n15@exemple.fr"},
      {"a hole after a restart", 5, 2, "neuf@exemple.fr", 2, 5, ""},
      {"no @", 3, 0, "Atelier", 0, 4, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    etat_collect94 = {};
    for (int k = 1; k <= c.listes; ++k)
      if (k != c.trou) historique_destinataires[k] = "a" + std::to_string(k) + "@exemple.fr";
    // Through the record's files, as a restart finds them.
    sauvegarde_collect94();
    etat_collect94 = {};
    lecture_collect94();
    const auto avant = historique_destinataires;
    TForm1& f = demarre15();
    f.ComboBox8->SetText(c.saisie);
    clique("SpeedButton40");
    EXPECT_EQ(f.ComboBox8->Items()->Count(), c.items);
    EXPECT_EQ(f.ComboBox8->Text(), c.reste);
    for (int k = 1; k <= 14; ++k)
      EXPECT_EQ(historique_destinataires[k], k == c.entree ? c.saisie : avant[k]) << k;
    if (c.entree > 0) {
      EXPECT_EQ(f.slot_destinataire(f.ComboBox8->Items()->IndexOf(c.saisie)), c.entree);
    }
  }
}

TEST_F(Brisane15, EmptyingTheRecipientsAsksEveryTime) {
  historique_destinataires[0] = "en cours";
  for (int k = 1; k <= 3; ++k) historique_destinataires[k] = "a" + std::to_string(k) + "@exemple.fr";
  sauvegarde_collect94();  // as the start reads them
  TForm1& f = demarre15();
  nettoyage_demande[0] = 1;  // a clean-up request of the main program's settings is not one here
  const char* const question = "Voulez vous supprimer l'historique des destinataires ?";
  repondeur.ExpectMessage(question, IDNO);
  controle<TMenuItem>("Supprimerlhistoriquedesdestinataires1")->Click();
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 3);
  repondeur.ExpectMessage(question, IDYES);
  controle<TMenuItem>("Supprimerlhistoriquedesdestinataires1")->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 0);
  for (int k = 1; k <= 14; ++k) EXPECT_TRUE(historique_destinataires[k].empty()) << k;
  EXPECT_EQ(historique_destinataires[0], "en cours");
}

}  // namespace
