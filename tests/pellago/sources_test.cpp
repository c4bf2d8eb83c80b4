// The export sources: the year's folder or one of its collections, the banks,
// the marks on the source rows, and the year choice.
#include "tests/pellago/PellagoTest.h"
#include "tests/support/FormesApercu.h"

namespace pellago_test {

namespace {

// Keeps the names in list order and leaves out the marks, which only some of these tests look at.
std::vector<std::string> noms(const std::vector<std::pair<std::string, bool>>& l) {
  std::vector<std::string> r;
  for (const auto& [n, coche] : l) r.push_back(n);
  return r;
}

}  // namespace

// annee() is the folder of 2024, the year these tests find selected when the window opens.
class Sources : public PellagoTest {
 protected:
  fs::path annee() const { return dossier / "Images" / "2024"; }
};

TEST_F(Sources, UtilisateurListsTheYearFolderAndACollectionItsOwnFolder) {
  photo(annee() / "robe.jpg");
  photo(annee() / "Ete" / "maillot.jpg");
  // A subfolder that must not be offered as a collection: the box holds two items, not three.
  fs::create_directories(annee() / "old");
  ouvre([&](TCustomForm*) {
    auto* collections = c<TComboBox>("ComboBox1");
    ASSERT_EQ(collections->Items()->Count(), 2);
    EXPECT_EQ(collections->Items()->Strings(0), "Utilisateur");
    EXPECT_EQ(collections->Items()->Strings(1), "Ete");
    // Already filled when the window opens, before any collection is chosen. The picture in Ete is
    // not mixed in with the year folder's own.
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"robe.jpg"}));
    UserInput::ChooseItem(collections, 1);
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"maillot.jpg"}));
    EXPECT_EQ(c<TLabel>("Label26")->Caption(), "Ete");
    EXPECT_EQ(c<TLabel>("Label30")->Caption(), "X=64 / Y=48");
    sortie();
  });
}

TEST_F(Sources, AMarkTheUserSetsIsTakenBackAndToutMarksEveryRow) {
  photo(annee() / "a.jpg");
  photo(annee() / "b.jpg");
  ouvre([&](TCustomForm*) {
    auto* liste = c<TCheckListBox>("CheckListBox3");
    // Rows start out marked, so this toggle removes the mark of row 1 and leaves a count of 1.
    UserInput::ToggleCheck(liste, 1);
    EXPECT_FALSE(liste->Checked(1));
    EXPECT_EQ(c<TLabel>("Label20")->Caption(), "1");
    // From a mixed state the first click marks both rows, and the next one clears both.
    UserInput::Click(c<TCheckBox>("CheckBox2"));
    EXPECT_TRUE(liste->Checked(0));
    EXPECT_TRUE(liste->Checked(1));
    EXPECT_EQ(c<TLabel>("Label20")->Caption(), "2");
    UserInput::Click(c<TCheckBox>("CheckBox2"));
    EXPECT_FALSE(liste->Checked(0));
    EXPECT_EQ(c<TLabel>("Label20")->Caption(), "0");
    // "Tout" does not touch the archive list.
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    sortie();
  });
}

TEST_F(Sources, ALaterYearIsRefusedAndAYearWithoutFolderIsSaidSo) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    auto* annees = c<TComboBox>("ComboBox2");
    EXPECT_EQ(annees->Text(), "2024");
    // The year cannot be changed until CheckBox7 is clicked, so the order of these steps matters.
    EXPECT_FALSE(annees->Enabled());
    UserInput::Click(c<TCheckBox>("CheckBox7"));
    EXPECT_TRUE(annees->Enabled());
    repondeur.ExpectMessage("Information de VELMORA",
                            "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou "
                            "antérieure. ",
                            IDOK);
    // Found by its text, so the test does not depend on where the list of years begins.
    UserInput::ChooseItem(annees, annees->Items()->IndexOf("2025"));
    EXPECT_EQ(annees->Text(), "2024");
    repondeur.ExpectMessage("Information de VELMORA", "Année sélectionnée non trouvée !", IDOK);
    UserInput::ChooseItem(annees, annees->Items()->IndexOf("2010"));
    // 2010 is early enough but has no folder. As with the later year, the box returns to 2024 and
    // the source list stays as it was.
    EXPECT_EQ(annees->Text(), "2024");
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"robe.jpg"}));
    sortie();
  });
}

TEST_F(Sources, TheBanksListTheirOwnFolders) {
  photo(dossier / "Canvas" / "toile.jpg");
  photo(dossier / "accessoires" / "Bottes" / "botte.jpg");
  photo(dossier / "accessoires" / "Chapeaux" / "chapeau.jpg");
  // Never expected in a list: it shows that a bank reads one subfolder and not all of accessoires.
  photo(dossier / "accessoires" / "Boutons" / "bouton.jpg");
  ouvre([&](TCustomForm*) {
    // Enabled by the test itself, so that it does not depend on what enables the button in the
    // program.
    c<TRadioButton>("RadioButton11")->SetEnabled(true);
    UserInput::Click(c<TRadioButton>("RadioButton11"));
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"toile.jpg"}));
    c<TRadioButton>("RadioButton10")->SetEnabled(true);
    UserInput::Click(c<TRadioButton>("RadioButton10"));
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"botte.jpg"}));
    // RadioButton10 began with Bottes; this button moves the same list on to Chapeaux and stays
    // down.
    c<TSpeedButton>("SpeedButton12")->Click();
    EXPECT_EQ(noms(lignes("CheckListBox3")), (std::vector<std::string>{"chapeau.jpg"}));
    EXPECT_TRUE(c<TSpeedButton>("SpeedButton12")->Down());
    sortie();
  });
}

TEST_F(Sources, ThePreviewFitsAndCentresEachShapeUpright) {
  // The pictures are written before the window opens, so that they are in its first listing.
  for (const auto& forme : ostrel_test::formes_apercu()) ostrel_test::ecrit_forme(annee(), forme);
  ouvre([&](TCustomForm*) {
    auto* liste = c<TCheckListBox>("CheckListBox3");
    auto* apercu = c<TImage>("Image3");
    for (const auto& forme : ostrel_test::formes_apercu()) {
      // Rows are found by name, because the list need not follow the order of formes_apercu().
      UserInput::ChooseRow(liste, liste->Items()->IndexOf(forme.nom));
      ostrel_test::verifie_apercu(apercu, forme);
    }
    sortie();
  });
}

}  // namespace pellago_test
