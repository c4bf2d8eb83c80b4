// The colour gradient chart through the host: the code handed back, the
// language, and the swatch of each colour.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/UserInput.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// Clicks the grid's cell of a base colour, as the user picks it.
void Choisit(TCustomForm* f, int index) {
  // Cells are reached in steps of 13 pixels along one row, and the extra 6 lands near the middle
  // of the cell: index 9 gives x = 123, between 117 and 130.
  UserInput::Click(Composant<TControl>(f, "CColorGrid1"), index * 13 + 6, 7);
}

// Reads the bitmap held by the image, so x and y are bitmap coordinates and row y of the swatch is
// simply y.
TColor Pixel(TCustomForm* f, int x, int y) {
  return Composant<TImage>(f, "Image3")->Picture()->Bitmap()->Canvas()->Pixels(x, y);
}

// Each test gets its own folder and its own host. The folder is declared first, so it is destroyed
// after the host that works in it.
class Nuancier : public testing::Test {
 protected:
  DossierHote dossier;
  Hote hote{"libdegrades.so"};
  // A fatal failure here keeps the test body from running, so the tests can call exports without
  // checking the load again.
  void SetUp() override { ASSERT_TRUE(hote.Charge()) << hote.Erreur(); }
  // An 84-byte input with the code at offset 0 and the language at offset 4. Bytes 8 to 83 hold
  // their own index, so a byte lost or moved on the way back shows in a whole-record comparison.
  std::vector<std::uint8_t> Entree(std::int32_t code, std::int32_t langue) {
    auto r = Record(84);
    PoseEntier(r, 0, code);
    PoseEntier(r, 4, langue);
    for (int i = 8; i < 84; ++i) r[i] = static_cast<std::uint8_t>(i);
    return r;
  }
};

// The file may hold a longer record than the chart's own: only its first 84 bytes come back, with
// the code at offset 0 replaced.
TEST_F(Nuancier, RedThenSelectionWritesNineOverA544ByteRecord) {
  auto ancien = Record(544);
  PoseEntier(ancien, 0, 3);
  PoseEntier(ancien, 4, 1);
  // Offset 100 lies past the 84 bytes handed back, so this value must not reach the result.
  ancien[100] = 7;
  dossier.Ecrit("donnees.inf", ancien);
  ScriptedResponder script;
  // The expectation is queued before the call because the export runs the dialog modally, and the
  // steps are played while it is open.
  script.ExpectShowModal("Form12", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Nuancier of colors");
    Choisit(f, 9);
    UserInput::Click(Composant<TControl>(f, "SpeedButton2"));
  });
  ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
  auto attendu = std::vector<std::uint8_t>(ancien.begin(), ancien.begin() + 84);
  PoseEntier(attendu, 0, 9);
  EXPECT_EQ(dossier.Lit("donnees.inf"), attendu);
  // Nothing pending means the dialog was really shown.
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(Nuancier, SelectionWithoutAColourWritesBackTheCodeRead) {
  dossier.Ecrit("donnees.inf", Entree(12, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form12", [](TCustomForm* f) {
    EXPECT_EQ(Pixel(f, 100, 200), clWhite);  // the code read is not drawn
    UserInput::Click(Composant<TControl>(f, "SpeedButton2"));
  });
  ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
  EXPECT_EQ(dossier.Lit("donnees.inf"), Entree(12, 0));
}

TEST_F(Nuancier, ExitOrTheWindowManagersCloseLeavesTheFileAsItWas) {
  for (bool parLeGestionnaire : {false, true}) {
    // Written again on each turn, so the second way of closing starts from the same bytes as the
    // first.
    dossier.Ecrit("donnees.inf", Entree(4, 0));
    ScriptedResponder script;
    script.ExpectShowModal("Form12", [&](TCustomForm* f) {
      // A colour is picked first: without it, an unchanged file would not prove that the pick was
      // dropped.
      Choisit(f, 2);
      if (parLeGestionnaire)
        UserInput::CloseBox(f);
      else
        UserInput::Click(Composant<TControl>(f, "SpeedButton1"));
    });
    ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
    EXPECT_EQ(dossier.Lit("donnees.inf"), Entree(4, 0)) << parLeGestionnaire;
  }
}

TEST_F(Nuancier, AMissingFileGivesCodeZeroInFrench) {
  ScriptedResponder script;
  script.ExpectShowModal("Form12", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Nuancier de couleurs");
    EXPECT_EQ(Composant<TControl>(f, "SpeedButton2")->Hint(), "Sélection du nuancier en cours et sortie");
    UserInput::Click(Composant<TControl>(f, "SpeedButton2"));
  });
  ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
  // Selection creates the file when there was none, as a full 84-byte record.
  EXPECT_EQ(dossier.Lit("donnees.inf"), Record(84));
}

TEST_F(Nuancier, OtherLanguagesKeepTheDesignedTexts) {
  for (int langue : {2, 3}) {
    dossier.Ecrit("donnees.inf", Entree(0, langue));
    ScriptedResponder script;
    script.ExpectShowModal("Form12", [](TCustomForm* f) {
      EXPECT_EQ(Composant<TControl>(f, "SpeedButton2")->Hint(), "Sélection du nuancier en cours et retour");
      EXPECT_EQ(Composant<TControl>(f, "SpeedButton1")->Caption(), "Sortie");
    });
    ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
  }
}

// The colour expected all along bitmap row y.
struct Rang {
  int y;
  int r, g, b;
};
// One run of the chart: the picks, the rows to check after the last of them, and the code expected
// at offset 0 of the file.
struct Cas {
  const char* nom;
  std::vector<int> choix;  // colours picked in order; the last one is checked
  std::vector<Rang> rangs;
  int code;
};

class Nuances : public Nuancier, public testing::WithParamInterface<Cas> {};

TEST_P(Nuances, TheSwatchRowsOfAColour) {
  const Cas& cas = GetParam();
  dossier.Ecrit("donnees.inf", Entree(0, 0));
  ScriptedResponder script;
  script.ExpectShowModal("Form12", [&](TCustomForm* f) {
    // The picks draw on the same bitmap, and the order counts. In "silver after blue", row 3 still
    // reads 252, 252, 255, a blue shade, while row 4 is already the grey 252, 252, 252.
    for (int c : cas.choix) Choisit(f, c);
    // Three points across the width show that a row has one colour from side to side.
    for (const Rang& r : cas.rangs)
      for (int x : {0, 104, 208})
        EXPECT_EQ(Pixel(f, x, r.y), RGB(r.r, r.g, r.b)) << cas.nom << " row " << r.y << " x " << x;
    auto* barre = Composant<TProgressBar>(f, "ProgressBar1");
    // The bar must end full once the last swatch is drawn.
    EXPECT_EQ(barre->Position(), barre->Max()) << cas.nom;
    UserInput::Click(Composant<TControl>(f, "SpeedButton2"));
  });
  ASSERT_TRUE(hote.Appelle("DoneExpert", dossier.racine));
  EXPECT_EQ(Entier(dossier.Lit("donnees.inf"), 0), cas.code);
}

// The rows are chosen at the ends of a gradient and on both sides of a break. Black and grey
// follow 255 - y, so row 254 gives 1; maroon changes slope between rows 128 and 129, where its
// green drops from 65 to 0.
INSTANTIATE_TEST_SUITE_P(
    Couleurs, Nuances,
    testing::Values(
        Cas{"black", {0}, {{0, 255, 255, 255}, {1, 254, 254, 254}, {254, 1, 1, 1}}, 0},
        Cas{"grey", {8}, {{0, 255, 255, 255}, {1, 254, 254, 254}, {254, 1, 1, 1}}, 8},
        Cas{"maroon",
            {1},
            {{0, 255, 255, 255}, {32, 255, 255, 255}, {33, 255, 254, 253}, {128, 255, 65, 158},
             {129, 251, 0, 190}, {254, 126, 0, 65}},
            1},
        Cas{"white after red", {9, 15}, {{0, 255, 255, 255}, {1, 1, 1, 1}, {254, 254, 254, 254}}, 15},
        Cas{"silver after blue",
            {12, 7},
            {{0, 255, 255, 255}, {3, 252, 252, 255}, {4, 252, 252, 252}, {5, 255, 255, 255},
             {6, 254, 254, 254}, {7, 253, 253, 253}, {8, 251, 251, 251}, {252, 190, 190, 190},
             {254, 192, 192, 192}},
            7},
        Cas{"lime", {10}, {{0, 255, 255, 255}, {1, 254, 255, 254}, {254, 1, 255, 1}}, 10},
        Cas{"aqua", {14}, {{0, 255, 255, 255}, {127, 128, 255, 255}}, 14},
        Cas{"teal",
            {6},
            {{0, 255, 255, 255}, {64, 255, 255, 255}, {65, 255, 255, 255}, {128, 192, 255, 255},
             {129, 190, 254, 254}, {254, 65, 129, 129}},
            6}),
    [](const testing::TestParamInfo<Cas>& i) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "white after
      // red" becomes "white_after_red".
      std::string n = i.param.nom;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

}  // namespace
