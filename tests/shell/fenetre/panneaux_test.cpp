// The floating panels: a click on the frame or tab strip closes some of them,
// a drag with the left button moves them, and a drop keeps the grab tab inside.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/EtatEditeur.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

class Panneaux : public FenetreTest {
 protected:
  TForm1& ouvre() {
    TForm1& f = demarre();
    f.Show();
    f.Accsonglet1Click(nullptr);
    return f;
  }
  TControl* apercu(TForm1& f) {
    f.Accslarchivegeetsauvegarde1Click(nullptr);
    auto* p = dynamic_cast<TControl*>(f.FindComponent("PageControl4"));
    p->SetVisible(true);
    p->SetBounds(100, 50, 385, 588);
    return p;
  }
  // A drag by (dx, dy) from the point (10, 10) of the tab strip: the control moves
  // under the mouse, so each step of at most 10 pixels starts from that point again.
  static void glisse(TControl* c, int dx, int dy, TShiftState tenus = ssLeft) {
    UserInput::MouseDown(c, mbLeft, 10, 10);
    while (dx != 0 || dy != 0) {
      const int px = dx > 0 ? std::min(dx, 10) : std::max(dx, -10);
      const int py = dy > 0 ? std::min(dy, 10) : std::max(dy, -10);
      UserInput::MouseMove(c, 10 + px, 10 + py, tenus);
      if (!(tenus & ssLeft)) break;
      dx -= px;
      dy -= py;
    }
    UserInput::MouseUp(c, mbLeft, 10, 10);
  }
};

TEST_F(Panneaux, AClickOnThePreviewHidesItAndARightClickToo) {
  TForm1& f = ouvre();
  for (const TMouseButton bouton : {mbLeft, mbRight}) {
    TControl* p = apercu(f);
    UserInput::MouseDown(p, bouton, 30, 8);
    UserInput::MouseUp(p, bouton, 30, 8);
    EXPECT_FALSE(p->Visible());
  }
}

TEST_F(Panneaux, ALeftDragMovesThePreviewByTheMouseAndLeavesItShown) {
  TForm1& f = ouvre();
  TControl* p = apercu(f);
  glisse(p, 37, -12);
  EXPECT_EQ(p->Left(), 137);
  EXPECT_EQ(p->Top(), 38);
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(f.glisse_panneaux.panneau_deplace, 1);
  // The offset of the last move from the grab point.
  EXPECT_EQ(f.glisse_panneaux.decalage_x, 7);
  EXPECT_EQ(f.glisse_panneaux.decalage_y, 0);
}

TEST_F(Panneaux, AMoveWithOnlyTheRightButtonIsNoDragSoTheReleaseIsAClick) {
  TForm1& f = ouvre();
  TControl* p = apercu(f);
  glisse(p, 40, 40, ssRight);
  EXPECT_EQ(p->Left(), 100);
  EXPECT_EQ(p->Top(), 50);
  EXPECT_FALSE(p->Visible());
}

TEST_F(Panneaux, ADroppedPanelMayLieOutsideButNotItsGrabTab) {
  TForm1& f = ouvre();
  TControl* p = apercu(f);
  const TWinControl* page = p->Parent();
  struct Cas {
    int dx, dy, gauche, haut;
  };
  const int droite = page->ClientWidth() - TForm1::largeur_prise;
  const int bas = page->ClientHeight() - TForm1::hauteur_prise;
  const Cas cas[] = {{200, 100, 300, 150},     // inside: where it was dropped
                     {5000, 0, droite, 50},     // the tab stays at the right edge
                     {0, 5000, 100, bas},       // and at the bottom edge
                     {-5000, -5000, 0, 0}};     // and at the top left
  for (const Cas& c : cas) {
    p->SetBounds(100, 50, 385, 588);
    glisse(p, c.dx, c.dy);
    EXPECT_EQ(p->Left(), c.gauche) << c.dx << "," << c.dy;
    EXPECT_EQ(p->Top(), c.haut) << c.dx << "," << c.dy;
    EXPECT_TRUE(p->Visible());
  }
  // Most of the panel may hang out of the page.
  EXPECT_GT(droite + p->Width(), page->ClientWidth());
}

TEST_F(Panneaux, TheRecallWindowSkipsAZeroCoordinateAndAClickHidesOnlyTheRenamePanel) {
  TForm1& f = ouvre();
  f.PageControl1->SetVisible(true);
  f.PageControl1->SetBounds(5, 40, 377, 617);
  // The new left would be 0: it is kept; the top still follows.
  f.PageControl1MouseDown(nullptr, mbLeft, 0, 10, 10);
  f.PageControl1MouseMove(nullptr, ssLeft, 5, 20);
  EXPECT_EQ(f.PageControl1->Left(), 5);
  EXPECT_EQ(f.PageControl1->Top(), 50);
  f.PageControl1MouseMove(nullptr, ssLeft, 10, 30);  // now the top would be 50 + 20, the left 5
  EXPECT_EQ(f.PageControl1->Left(), 5);
  EXPECT_EQ(f.PageControl1->Top(), 70);

  auto* renommage = dynamic_cast<TControl*>(f.FindComponent("Panel5"));
  ASSERT_NE(renommage, nullptr);
  renommage->SetVisible(true);
  UserInput::MouseDown(f.PageControl1, mbLeft, 30, 8);
  UserInput::MouseUp(f.PageControl1, mbLeft, 30, 8);
  EXPECT_FALSE(renommage->Visible());
  EXPECT_TRUE(f.PageControl1->Visible());
}

TEST_F(Panneaux, TheMemoHistoryGivesThePenAfterADragAndClearsTheToolOnAClick) {
  TForm1& f = ouvre();
  auto* memos = dynamic_cast<TControl*>(f.FindComponent("PageControl5"));
  ASSERT_NE(memos, nullptr);
  memos->SetVisible(true);
  f.outil_actif = 0;
  glisse(memos, 20, 20);
  EXPECT_EQ(f.outil_actif, 25);
  EXPECT_TRUE(memos->Visible());

  f.outil_actif = 7;
  f.mode_zone = 1;
  UserInput::MouseDown(memos, mbLeft, 30, 8);
  UserInput::MouseUp(memos, mbLeft, 30, 8);
  EXPECT_EQ(f.outil_actif, 0);
  EXPECT_EQ(f.mode_zone, 0);
  EXPECT_FALSE(memos->Visible());
}

TEST_F(Panneaux, TheCloseButtonsHideTheirPanels) {
  TForm1& f = ouvre();
  struct Cas {
    const char* bouton;
    const char* panneau;
  };
  const Cas cas[] = {{"SpeedButton115", "Panel20"}, {"SpeedButton122", "Panel22"},
                     {"SpeedButton123", "Panel22"}, {"SpeedButton9", "Panel4"}};
  for (const Cas& c : cas) {
    auto* bouton = dynamic_cast<TControl*>(f.FindComponent(c.bouton));
    auto* panneau = dynamic_cast<TControl*>(f.FindComponent(c.panneau));
    if (!bouton || !panneau) continue;  // the slice that owns it has not built it yet
    panneau->SetVisible(true);
    bouton->Click();
    EXPECT_FALSE(panneau->Visible()) << c.bouton;
  }
}

}  // namespace
