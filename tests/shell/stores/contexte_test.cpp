/*
 * Checks the 180-byte record stat7.fig, which holds the recall window's visible flag, its places
 * and three display mode flags. A save takes these from a window and a recall replays them on one;
 * FenetreTemoin logs the calls it receives in appels, so their order is checked as well as their
 * values. The place is stored twice, left at 20 and top at 100 for the visible state, 24 and 104
 * for the hidden one, and byte 0 tells which pair to use.
 */
#include "family/ContexteAffichage.h"

#include <climits>

#include "platform/vcl/Screen.h"

#include "shell/stores/FichierContexte.h"
#include "tests/shell/stores/FenetreTemoin.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

using Appels = std::vector<std::string>;

class StoreContexte : public StoreTest {};

TEST_F(StoreContexte, WritesTheWindowStateAndKeepsTheReservedBytes) {
  Octets avant(180, 0);
  // Each byte gets a nonzero value with its high bit set, so a reserved byte cleared by the save
  // would show up.
  for (std::size_t i = 0; i < 180; ++i) avant[i] = static_cast<std::uint8_t>(0x80 | i);
  ecrit(natif("stat7.fig"), avant);
  FenetreTemoin lue;
  rappel_contexte_affichage(lue);

  FenetreTemoin f;
  f.visible = true;
  f.left = 300;
  f.top = 120;
  f.mode_menu = true;
  sauvegarde_contexte_affichage(f);

  const Octets apres = lit(natif("stat7.fig"));
  ASSERT_EQ(apres.size(), 180u);
  // The window is visible, so the hidden place at 24 and 104 must keep its old bytes along with
  // the reserved ones.
  Octets attendu = avant;
  attendu[0] = 1;
  pose_entier(attendu, 20, 300);
  pose_entier(attendu, 100, 120);
  attendu[176] = 1;
  attendu[177] = 0;
  attendu[178] = 0;
  EXPECT_EQ(apres, attendu);
}

TEST_F(StoreContexte, RecallRunsTheModesThenPlacesTheRecallWindow) {
  // Each record holds both places: a visible flag of 1 gives 300 120, and 0 gives 7 9. With the
  // three mode flags set, the calls run in the reverse order of the bytes: 178, 177, then 176.
  const struct {
    std::uint8_t visible, menu, images, menu_images;
    Appels attendus;
  } cas[] = {
      {1, 1, 0, 0, {"ModeMenu1Click", "PlaceRappel 300 120 visible"}},
      {0, 0, 0, 1, {"ModeMenuImages1Click", "PlaceRappel 7 9 cache"}},
      {1, 1, 1, 1, {"ModeMenuImages1Click", "ModeImages1Click", "ModeMenu1Click", "PlaceRappel 300 120 visible"}},
  };
  for (const auto& c : cas) {
    Octets f(180, 0);
    f[0] = c.visible;
    pose_entier(f, 20, 300);
    pose_entier(f, 24, 7);
    pose_entier(f, 100, 120);
    pose_entier(f, 104, 9);
    f[176] = c.menu;
    f[177] = c.images;
    f[178] = c.menu_images;
    ecrit(natif("stat7.fig"), f);
    FenetreTemoin fenetre;
    rappel_contexte_affichage(fenetre);
    EXPECT_EQ(fenetre.appels, c.attendus);
  }
}

TEST_F(StoreContexte, RoundTripAndThePicturesOnlyModeIsNotRecalled) {
  FenetreTemoin f;
  f.visible = true;
  f.left = 300;
  f.top = 120;
  f.mode_menu_images = true;
  sauvegarde_contexte_affichage(f);
  reinitialise_globales();
  FenetreTemoin g;
  rappel_contexte_affichage(g);
  EXPECT_EQ(g.appels, (Appels{"ModeMenuImages1Click", "PlaceRappel 300 120 visible"}));
}

TEST_F(StoreContexte, MissingFileIsCreatedEmptyAndHidesTheRecallWindowAtTheCorner) {
  FenetreTemoin f;
  rappel_contexte_affichage(f);
  // An empty file counts as zeros: flag 0 means hidden, and both coordinates are 0.
  EXPECT_EQ(f.appels, (Appels{"PlaceRappel 0 0 cache"}));
  EXPECT_EQ(taille(natif("stat7.fig")), 0);
}

TEST_F(StoreContexte, ShortFileRecallsOnlyWhatItHolds) {
  // 24 bytes end just after the visible left, so the top at 100 is missing and counts as 0.
  Octets f(24, 0);
  f[0] = 1;
  pose_entier(f, 20, 55);
  ecrit(natif("stat7.fig"), f);
  FenetreTemoin fenetre;
  rappel_contexte_affichage(fenetre);
  EXPECT_EQ(fenetre.appels, (Appels{"PlaceRappel 55 0 visible"}));
  EXPECT_EQ(taille(natif("stat7.fig")), 24);
}

// The recall window is kept on the screen's work area, by the place of its
// visible or hidden state and by its own size.
TEST_F(StoreContexte, TheRecallWindowIsPlacedOnTheScreensWorkArea) {
  const int W = Screen->WorkAreaWidth(), H = Screen->WorkAreaHeight();
  // Other tests place the window at 300 120, which leaves 100 pixels on the work area only if it
  // measures at least 400 by 220.
  ASSERT_GE(W, 400);
  ASSERT_GE(H, 220);
  // The place is bounded so that 100 pixels stay on the area, or the whole window if it is
  // smaller. With H at 1080 and INT_MAX as top, a height of 665 gives 980 and a height of 30 gives
  // 1050; INT_MIN as left gives 0.
  const struct {
    bool visible;
    int largeur, hauteur;
    std::string attendu;
  } cas[] = {
      {true, 380, 665, "PlaceRappel 0 " + std::to_string(H - 100) + " visible"},
      {false, 380, 665, "PlaceRappel 0 " + std::to_string(H - 100) + " cache"},
      {true, 40, 30, "PlaceRappel 0 " + std::to_string(H - 30) + " visible"},
  };
  for (const auto& c : cas) {
    Octets f(180, 0);
    f[0] = c.visible ? 1 : 0;
    pose_entier(f, c.visible ? 20 : 24, INT_MIN);
    pose_entier(f, c.visible ? 100 : 104, INT_MAX);
    ecrit(natif("stat7.fig"), f);
    FenetreTemoin fenetre;
    fenetre.width = c.largeur;
    fenetre.height = c.hauteur;
    rappel_contexte_affichage(fenetre);
    EXPECT_EQ(fenetre.appels, Appels{c.attendu}) << c.attendu;
  }
  Octets f(180, 0);
  f[0] = 1;
  pose_entier(f, 20, INT_MAX);
  pose_entier(f, 100, 50);
  ecrit(natif("stat7.fig"), f);
  FenetreTemoin fenetre;
  rappel_contexte_affichage(fenetre);
  EXPECT_EQ(fenetre.appels, Appels{"PlaceRappel " + std::to_string(W - 100) + " 50 visible"});
}

}  // namespace
}  // namespace ostrel_test
