// The buttons without a caption show a picture in every window, page and
// floating panel, in each language; the pictures come from the icon theme
// (or our own resources) whatever desktop runs the program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/IconesBoutons.h"
#include "tests/shell/affichage/Fenetres.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

class Icones : public FenetresTest {
 protected:
  // The visible buttons without a caption that show no picture, with their hint.
  static std::set<std::string> sans_image(TCustomForm& f) {
    std::set<std::string> manquants;
    chaque_vue(f, [&](const std::string&, const TControl* panneau) {
      for (TControl* c : montres(f, panneau)) {
        auto* b = dynamic_cast<TSpeedButton*>(c);
        if (b && b->Caption().empty() && !WidgetProbe::IconShown(b))
          manquants.insert(b->Name() + " \"" + b->Hint() + "\"");
      }
    });
    return manquants;
  }
};

TEST_F(Icones, EveryButtonWithoutACaptionShowsAPictureInTheMainWindow) {
  for (int langue : {0, 1, 2})
    EXPECT_EQ(sans_image(principale(langue)), std::set<std::string>{}) << noms_langues[langue];
}

TEST_F(Icones, EveryButtonWithoutACaptionShowsAPictureInTheOtherWindows) {
  for (int langue : {0, 1, 2}) {
    EXPECT_EQ(sans_image(*fenetre<TForm2>(langue)), std::set<std::string>{}) << noms_langues[langue];
    EXPECT_EQ(sans_image(*fenetre<TForm7>(langue)), std::set<std::string>{}) << noms_langues[langue];
    EXPECT_EQ(sans_image(*fenetre<TForm13>(langue)), std::set<std::string>{}) << noms_langues[langue];
  }
}

TEST_F(Icones, EveryRowOfTheTableNamesAButtonOfTheMainWindowOnce) {
  TForm1& f = principale(0);
  std::set<std::string> vus;
  for (const IconeBouton& i : icones_boutons()) {
    EXPECT_TRUE(vus.insert(std::string(i.fenetre) + "." + i.bouton).second) << i.bouton;
    ASSERT_EQ(std::string(i.fenetre), "Form1");
    auto* b = dynamic_cast<TSpeedButton*>(f.FindComponent(i.bouton));
    ASSERT_NE(b, nullptr) << i.bouton;
    EXPECT_EQ(b->GlyphName(), i.icone) << i.bouton;
    EXPECT_TRUE(WidgetProbe::IconShown(b)) << i.bouton << " " << i.icone;
  }
}

TEST_F(Icones, ACaptionSetByItsSliceWinsOverThePicture) {
  TForm1& f = principale(0);
  // The collection rename button has a caption of its own ("Abc").
  EXPECT_FALSE(f.SpeedButton38->Caption().empty());
  EXPECT_EQ(f.SpeedButton38->GlyphName(), "");
  EXPECT_FALSE(WidgetProbe::IconShown(f.SpeedButton38));
}

}  // namespace

namespace {

TEST(IconesDuTheme, ANameTheThemeLacksShowsNoPictureAndAnEmptyNameTakesThePictureAway) {
  TForm f(Application);
  auto* b = new TSpeedButton(&f);
  b->SetParent(&f);
  b->SetBounds(0, 0, 23, 22);
  b->SetGlyphName("edit-delete");
  EXPECT_TRUE(WidgetProbe::IconShown(b));
  b->SetGlyphName("");
  EXPECT_FALSE(WidgetProbe::IconShown(b));
  b->SetGlyphName("ostrel-no-such-icon");
  EXPECT_FALSE(WidgetProbe::IconShown(b));
  b->SetGlyphName(":/boutons/apercu.png");
  EXPECT_TRUE(WidgetProbe::IconShown(b));
}

}  // namespace
