// stat7.fig's record: its fields at their offsets, and the recall window's
// place kept on the screen whatever the file holds.
#include "family/ContexteAffichage.h"

#include <climits>

#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreContexte : public DossierStoreTest {
 protected:
  // A 1280 x 800 work area and the recall window's own size.
  static constexpr int W = 1280, H = 800, Largeur = 380, Hauteur = 665;
};

TEST_F(StoreContexte, TheRecordReadsEachFieldAtItsOffset) {
  Octets f(180, 0);
  f[0] = 1;
  pose_entier(f, 20, 300);
  pose_entier(f, 24, 7);
  pose_entier(f, 100, 120);
  pose_entier(f, 104, 9);
  f[176] = 1;
  f[178] = 1;
  ecrit(natif("stat7.fig"), f);
  ContexteAffichage c;
  ASSERT_NE(c.lit("stat7.fig"), win32::StoreRead::Failed);
  EXPECT_TRUE(c.rappel_visible());
  EXPECT_EQ(c.rappel_left(), 300);
  EXPECT_EQ(c.rappel_left_cache(), 7);
  EXPECT_EQ(c.rappel_top(), 120);
  EXPECT_EQ(c.rappel_top_cache(), 9);
  EXPECT_TRUE(c.mode_menu());
  EXPECT_FALSE(c.mode_images());
  EXPECT_TRUE(c.mode_menu_images());
}

TEST_F(StoreContexte, PlacesOutsideTheScreenAreBroughtBackOnIt) {
  const struct {
    std::int32_t left, top;
    int attendu_left, attendu_top;
  } cas[] = {
      {300, 120, 300, 120},                 // on the screen: as it was
      {-5000, -1, 0, 0},                    // above and left of it
      {INT_MIN, INT_MAX, 0, H - 100},       // garbage: a corner, 100 pixels shown
      {W + 1000, 50, W - 100, 50},
      {W - 100, H - 100, W - 100, H - 100},  // the last place still taken
  };
  for (const auto& c : cas) {
    const PositionRappel p = position_sur_ecran(c.left, c.top, Largeur, Hauteur, W, H);
    EXPECT_EQ(p.left, c.attendu_left) << c.left << " " << c.top;
    EXPECT_EQ(p.top, c.attendu_top) << c.left << " " << c.top;
  }
}

TEST_F(StoreContexte, AWindowSmallerThanTheShownPartStaysWhole) {
  const PositionRappel p = position_sur_ecran(INT_MAX, INT_MAX, 40, 30, W, H);
  EXPECT_EQ(p.left, W - 40);
  EXPECT_EQ(p.top, H - 30);
}

}  // namespace
}  // namespace ostrel_test
