// The pictures-only display mode fits the drawing view to the window.
#include <gtest/gtest.h>

#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// Runs the pictures-only mode on a 1200 by 800 window for several page types and zooms, and
// compares the drawing view and scroll bars with sizes computed from the client area. The globals
// must be set before the mode command, which reads them; the last step brings the menu bar back.
class Modes : public FenetreTest {};

TEST_F(Modes, PicturesOnlyRemovesTheMenuBarAndFitsTheDrawingView) {
  TForm1& f = demarre();
  f.Show();
  f.SetBounds(0, 0, 1200, 800);
  struct Cas {
    int zoom, page, pw, ph;
  };
  // Type 1 pages ignore the picture size. The 300 by 5000 photo is cut to the client height and
  // needs the vertical bar; the 300 by 200 one is doubled to 600 by 400 and fits.
  const Cas cas[] = {{0, 1, 470, 650}, {1, 1, 470, 650}, {0, 3, 300, 5000}, {1, 4, 300, 200}};
  for (const Cas& c : cas) {
    mode_zoom = c.zoom;
    type_page = c.page;
    largeur_image = c.pw;
    hauteur_image = c.ph;
    f.ModeImages1Click();
    EXPECT_EQ(f.Menu(), nullptr);
    EXPECT_TRUE(f.PageControl13->Visible());
    EXPECT_FALSE(f.ModeMenuImages1->Checked());
    EXPECT_FALSE(f.ModeMenu1->Checked());
    const int CW = f.ClientWidth(), CH = f.ClientHeight();
    if (c.zoom == 0 && c.page == 1) {
      EXPECT_EQ(f.Image1->Width(), 458);
      EXPECT_EQ(f.Image1->Height(), 410);
      EXPECT_FALSE(f.ScrollBar1->Visible());
      EXPECT_FALSE(f.ScrollBar2->Visible());
    } else if (c.zoom == 1 && c.page == 1) {
      EXPECT_EQ(f.Image1->Width(), CW - 167);
      EXPECT_EQ(f.Image1->Height(), CH);
      EXPECT_EQ(f.ScrollBar1->Left(), CW - 91);
      EXPECT_EQ(f.ScrollBar2->Top(), CH - 19);
    } else {
      // A photo page: its own size (doubled by the zoom) up to the window's.
      const int pw = c.pw * (c.zoom + 1), ph = c.ph * (c.zoom + 1);
      EXPECT_EQ(f.Image1->Width(), CW - 167 > pw ? pw : CW - 167);
      EXPECT_EQ(f.Image1->Height(), CH > ph ? ph : CH);
      EXPECT_EQ(f.ScrollBar1->Visible(), CH < ph);
      EXPECT_EQ(f.ScrollBar1->Left(), f.Image1->Width() + 76);
    }
  }
  f.ModeMenuImages1Click();
  EXPECT_NE(f.Menu(), nullptr);
}

}  // namespace
