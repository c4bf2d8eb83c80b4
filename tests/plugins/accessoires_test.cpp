// The accessory bank through the host: the 544-byte record, the categories,
// positions shown from 0 by a click and from 1 by the arrows, and deletion only in the category's folder.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// Five distinct colours, one per picture in file order, so a single pixel tells which picture is
// shown: a.bmp has the first, c.bmp the third.
const TColor kCouleurs[] = {RGB(200, 10, 10), RGB(10, 200, 10), RGB(10, 10, 200), RGB(200, 200, 10),
                            RGB(10, 200, 200)};

// Members are destroyed in reverse order, so the library is unloaded before its working folder is
// deleted.
class Accessoires : public testing::Test {
 protected:
  DossierHote dossier;
  Hote hote{"libGavrel.so"};
  void SetUp() override { ASSERT_TRUE(hote.Charge()) << hote.Erreur(); }
  // Pictures a.bmp, b.bmp, ... in accessoires/<categorie>, each of one colour.
  void Images(const std::string& categorie, int n) {
    // Made even when n is 0, which gives a category that exists but is empty.
    dossier.Dossier("accessoires/" + categorie);
    for (int i = 0; i < n; ++i)
      EcritUni(dossier / ("accessoires/" + categorie + "/" + std::string(1, char('a' + i)) + ".bmp"), 20, 20,
               kCouleurs[i % 5]);
  }
  // Language setting of the dialog's own texts, at offset 0 of pstat7.000; 1 gives English. Tests
  // that skip this file get the French title.
  void Langue(std::int32_t l) {
    auto r = Record(40);
    PoseEntier(r, 0, l);
    dossier.Ecrit("pstat7.000", r);
  }
  // A full record as the host hands it over: integers at 0, 4 and 8, text at 20 and 280. The other
  // marked bytes (9C to A3 at 12 to 19, EE at 540 to 543) and the old texts are there so that
  // comparing the whole file catches a write outside the expected fields.
  std::vector<std::uint8_t> Entree(std::int32_t code, std::int32_t position) {
    auto r = Record(544);
    PoseEntier(r, 0, code);
    PoseEntier(r, 4, position);
    PoseEntier(r, 8, 33);
    for (int i = 12; i < 20; ++i) r[i] = static_cast<std::uint8_t>(0x90 + i);
    PoseTexte(r, 20, "avant");
    PoseTexte(r, 280, "ancien.bmp");
    for (int i = 540; i < 544; ++i) r[i] = 0xEE;
    return r;
  }
  // Reads one pixel of the preview through a bitmap copy; (5, 5) lies inside the 20 x 20 pictures
  // made by Images.
  static TColor Vue(TCustomForm* f) {
    TBitmap b;
    b.Assign(Composant<TImage>(f, "Image1")->Picture()->Graphic());
    return b.Canvas()->Pixels(5, 5);
  }
  static void Clique(TCustomForm* f, const char* nom) { UserInput::Click(Composant<TControl>(f, nom)); }
  // The underscore keeps this member from hiding the free function Texte, which the tests call on
  // records.
  static std::string Texte_(TCustomForm* f, const char* nom) { return Composant<TControl>(f, nom)->Caption(); }
};

TEST_F(Accessoires, OpensOnTheShoesSelectingThePictureItShows) {
  Images("Chaussures", 5);
  dossier.Ecrit("donnees.inf", Entree(0, 2));
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    // Chaussures is item 5 of the list, the same number that the accepted record carries at offset
    // 8.
    EXPECT_EQ(Composant<TComboBox>(f, "ComboBox1")->ItemIndex(), 5);
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->ItemIndex(), 2);
    EXPECT_EQ(Vue(f), kCouleurs[2]);
    EXPECT_EQ(Texte_(f, "Label6"), "Chaussures");
    EXPECT_EQ(Texte_(f, "Label8"), "2");  // shown as a click shows it
    EXPECT_EQ(Texte_(f, "Label5"), "5");
    EXPECT_EQ(Texte_(f, "Label7"), "c");
    Clique(f, "SpeedButton6");
  });
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
  // Built from the input record, so whatever is not set here must come back untouched. That
  // includes the tail of a longer old text: "c.bmp" and its zero fill 280 to 285, and the ".bmp"
  // of "ancien.bmp" stays at 286 to 289.
  auto attendu = Entree(0, 2);
  PoseEntier(attendu, 8, 5);
  PoseTexte(attendu, 20, "Chaussures");
  PoseTexte(attendu, 280, "c.bmp");
  EXPECT_EQ(dossier.Lit("donnees.inf"), attendu);
}

TEST_F(Accessoires, AnnulationAndTheWindowManagersCloseWriteMinusOneAndKeepTheRest) {
  Images("Chaussures", 2);
  for (bool gestionnaire : {false, true}) {
    // Written again on each round, since the previous round left -1 in it.
    dossier.Ecrit("donnees.inf", Entree(2, 1));
    ScriptedResponder script;
    script.ExpectShowModal("Form1", [&](TCustomForm* f) {
      // Moves off the row the record asked for, to show that a cancelled choice leaks into neither
      // the position nor the names.
      UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 0);
      if (gestionnaire)
        UserInput::CloseBox(f);
      else
        Clique(f, "SpeedButton7");
    });
    ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
    auto attendu = Entree(2, 1);
    PoseEntier(attendu, 8, -1);
    EXPECT_EQ(dossier.Lit("donnees.inf"), attendu) << gestionnaire;
  }
}

TEST_F(Accessoires, ACategoryListsItsOwnFolderWithItemsInTheLanguage) {
  Images("Chaussures", 1);
  Images("Sacs", 3);
  Langue(1);
  dossier.Ecrit("donnees.inf", Entree(0, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Bank of accessories");
    auto* categories = Composant<TComboBox>(f, "ComboBox1");
    EXPECT_EQ(categories->Items()->Strings(11), "Bags");
    UserInput::ChooseItem(categories, 11);
    EXPECT_EQ(Texte_(f, "Label5"), "3");
    // The label stays French although the list is English: it follows the code in the record, 0
    // here, and not pstat7.000.
    EXPECT_EQ(Texte_(f, "Label6"), "Sacs");
    Clique(f, "SpeedButton6");
  });
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
  const auto r = dossier.Lit("donnees.inf");
  EXPECT_EQ(Entier(r, 8), 11);
  // The record gets the folder's name, not the translated "Bags" that was picked.
  EXPECT_EQ(Texte(r, 20), "Sacs");
  EXPECT_EQ(Texte(r, 280), "a.bmp");
}

TEST_F(Accessoires, TheRecordsEnglishCodeNamesTheCategoryInEnglish) {
  Images("Chaussures", 1);
  // Code 1 in the record with no pstat7.000: the two language sources disagree, so the title stays
  // French while the category label turns English.
  dossier.Ecrit("donnees.inf", Entree(1, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Banque des Accessoires");
    EXPECT_EQ(Texte_(f, "Label6"), "Shoes");
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
}

TEST_F(Accessoires, AClickCountsPositionsFromZeroAndTheArrowsFromOne) {
  Images("Chaussures", 4);
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    auto* liste = Composant<TListBox>(f, "ListBox1");
    auto* fleches = Composant<TUpDown>(f, "UpDown1");
    struct Cas {
      bool fleche;  // else a click on the row
      int ligne;
      const char* montre;
    };
    // The rows are chosen so that clicks and arrows alternate: the count shown depends on the last
    // action alone. Row 2 shows "2" by a click and "3" by an arrow.
    for (const Cas& c : {Cas{false, 2, "2"}, Cas{false, 0, "0"}, Cas{true, 1, "2"}, Cas{true, 2, "3"},
                         Cas{false, 3, "3"}}) {
      if (c.fleche) {
        // Start one short of the wanted row, so that a single step lands on it: for row 1,
        // position 0 and then next.
        fleches->SetPosition(c.ligne - 1);
        UserInput::ClickArrow(fleches, btNext);
      } else {
        UserInput::ChooseRow(liste, c.ligne);
      }
      EXPECT_EQ(liste->ItemIndex(), c.ligne);
      EXPECT_EQ(Texte_(f, "Label8"), c.montre) << c.fleche << " " << c.ligne;
    }
    UserInput::ChooseRow(liste, 2);
    EXPECT_EQ(Texte_(f, "Label8"), "2");
    // The arrows go on from the row just clicked, 2, and not from where they last stood.
    UserInput::ClickArrow(fleches, btNext);
    EXPECT_EQ(liste->ItemIndex(), 3);
    EXPECT_EQ(Texte_(f, "Label8"), "4");
    EXPECT_EQ(Vue(f), kCouleurs[3]);
    UserInput::ClickArrow(fleches, btNext);  // one past the last: it stays
    EXPECT_EQ(liste->ItemIndex(), 3);
    UserInput::ClickArrow(fleches, btNext);  // then wraps to the first
    EXPECT_EQ(liste->ItemIndex(), 0);
    EXPECT_EQ(Texte_(f, "Label8"), "1");
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
}

TEST_F(Accessoires, TheEnglishDeleteAsksOnceAndDeletesOnlyInTheCategoryFolder) {
  Images("Chaussures", 4);
  EcritUni(dossier / "accessoires/a.bmp", 4, 4, clBlack);  // same name, beside the categories
  Langue(1);
  dossier.Ecrit("donnees.inf", Entree(1, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 0);
    Clique(f, "SpeedButton1");
    // With a.bmp gone the list holds b, c and d, and the selection sits on row 1. That is c.bmp,
    // hence the third colour in the preview.
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->ItemIndex(), 1);
    EXPECT_EQ(Texte_(f, "Label5"), "3");
    EXPECT_EQ(Vue(f), kCouleurs[2]);
    Clique(f, "SpeedButton7");
  });
  // Queued after the form but answered while it is open, during the click on SpeedButton1. One
  // entry stands for one question, and Pending() at 0 below shows that it was asked.
  script.ExpectMessage("a", "Are you sure to want to destroy this accessory ? \n", IDYES);
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
  EXPECT_EQ(dossier.Fichiers("accessoires/Chaussures"), (std::vector<std::string>{"b.bmp", "c.bmp", "d.bmp"}));
  // A deletion by bare name in the parent folder would have taken this one.
  EXPECT_TRUE(dossier.Existe("accessoires/a.bmp"));
  EXPECT_EQ(script.Pending(), 0u);
  // The host's folder is left as it was.
  EXPECT_EQ(std::filesystem::current_path().string(), dossier.racine);
}

TEST_F(Accessoires, AMissingCategoryListsAccessoiresAndAnEmptyOneOffersNothing) {
  dossier.Dossier("accessoires");
  EcritUni(dossier / "accessoires/ruban.bmp", 4, 4, clRed);
  Images("Boutons", 0);
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    // Chaussures is missing: the pictures lying in accessoires itself.
    EXPECT_EQ(Texte_(f, "Label5"), "1");
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->Items()->Strings(0), "ruban.bmp");
    // Item 0 is Boutons, whose folder exists and is empty, so there is no falling back to the
    // parent folder this time.
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox1"), 0);
    EXPECT_EQ(Texte_(f, "Label5"), "0");
    // With nothing selected, neither accepting nor deleting may be offered.
    EXPECT_FALSE(Composant<TControl>(f, "SpeedButton6")->Enabled());
    EXPECT_FALSE(Composant<TControl>(f, "SpeedButton1")->Enabled());
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->Items()->Count(), 0);
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
}

TEST_F(Accessoires, ANameItsSlotCannotHoldIsRefused) {
  dossier.Dossier("accessoires/Chaussures");
  // A character the Windows Western code page has not.
  const std::string hors = "boucle_\xe2\x82\xbf.bmp";  // U+20BF
  EcritUni(dossier / ("accessoires/Chaussures/" + hors), 4, 4, clRed);
  dossier.Ecrit("donnees.inf", Entree(0, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form1", [](TCustomForm* f) {
    // The refusal leaves the dialog open, so the second click is needed to close it, and it is
    // this cancellation that writes the -1 checked below.
    Clique(f, "SpeedButton6");
    Clique(f, "SpeedButton7");
  });
  script.ExpectMessage("Information de Ostrel",
                       "Le nom de cet accessoire est trop long pour être rendu au programme de dessin :\n" + hors,
                       IDOK);
  ASSERT_TRUE(hote.Appelle("Doneaccessoires", dossier.racine));
  auto attendu = Entree(0, 0);
  PoseEntier(attendu, 8, -1);
  EXPECT_EQ(dossier.Lit("donnees.inf"), attendu);
}

}  // namespace
