// Page navigation, the window's shortcuts and its focus at show.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// Drives the page commands, tab clicks and keyboard, then reads the active page, the visible tabs,
// the menu check marks and the focus. Two display modes matter throughout: menu mode keeps just
// the opened page's tab, tab mode shows the four of them. Tests that need a tab to click or a page
// to focus select the mode or page first.
class Navigation : public FenetreTest {};

TEST_F(Navigation, InMenuModeEachPageCommandLeavesOnlyItsOwnTab) {
  TForm1& f = demarre();
  f.Accsmenu1Click(nullptr);
  struct Cas {
    void (TForm1::*commande)(TObject*);
    TTabSheet* TForm1::*page;
    TMenuItem* TForm1::*article;
  };
  const Cas cas[] = {
      {&TForm1::Accsloutildexpdition1Click, &TForm1::TabSheet2, &TForm1::Accsloutildexpdition1},
      {&TForm1::Accslarchivegeetsauvegarde1Click, &TForm1::TabSheet5,
       &TForm1::Accslarchivegeetsauvegarde1},
      {&TForm1::Accsloutildetransfertsurserveur1Click, &TForm1::TabSheet9,
       &TForm1::Accsloutildetransfertsurserveur1},
      {&TForm1::Accsauxcollections1Click, &TForm1::TabSheet1, &TForm1::Accsauxcollections1}};
  // Menu mode is already on for the first pass; the second switches to tab mode and repeats the
  // commands. Only the tab visibility differs between the passes: the check mark follows the
  // opened page in both.
  for (const bool mode_menu : {true, false}) {
    if (!mode_menu) f.Accsonglet1Click(nullptr);
    for (const Cas& c : cas) {
      (f.*c.commande)(nullptr);
      TTabSheet* page = f.*c.page;
      EXPECT_EQ(f.PageControl2->ActivePage(), page);
      for (TTabSheet* s : {f.TabSheet1, f.TabSheet2, f.TabSheet5, f.TabSheet9})
        EXPECT_EQ(s->TabVisible(), s == page || !mode_menu) << s->Name();
      for (TMenuItem* m : {f.Accsauxcollections1, f.Accsloutildexpdition1,
                           f.Accslarchivegeetsauvegarde1, f.Accsloutildetransfertsurserveur1})
        EXPECT_EQ(m->Checked(), m == f.*c.article) << m->Name();
    }
  }
}

TEST_F(Navigation, TheMailButtonOfTheWorkbookPanelOpensTheMailPage) {
  TForm1& f = demarre();
  auto* bouton = dynamic_cast<TSpeedButton*>(f.FindComponent("SpeedButton190"));
  ASSERT_NE(bouton, nullptr);
  UserInput::Click(bouton);
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  EXPECT_TRUE(f.Accsloutildexpdition1->Checked());
}

TEST_F(Navigation, TheTabPositionCyclesFromTopAndAlwaysOpensTheCollections) {
  TForm1& f = demarre();
  position_onglets = 0;  // a fresh settings file
  // Starting from the mail page makes the first click bring the collections page back itself.
  f.Accsloutildexpdition1Click(nullptr);
  const TTabPosition attendu[] = {tpTop, tpLeft, tpBottom, tpRight, tpTop};
  for (const TTabPosition p : attendu) {
    f.Positiononglet1Click(nullptr);
    EXPECT_EQ(f.PageControl15->TabPosition(), p);
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet1);
  }
}

TEST_F(Navigation, ChangingThePageWithNoChangedArchiveAsksNothing) {
  TForm1& f = demarre();
  f.Show();
  f.Accsonglet1Click(nullptr);
  archive_modifiee = 0;
  // Index 2 is TabSheet5 only while the tabs of the pages before it are visible, hence the switch
  // to tab mode above.
  UserInput::ChooseTab(f.PageControl2, 2);
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet5);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Navigation, OnThePhotoPageTheThumbnailsTakeTheFocusAtShow) {
  TForm1& f = demarre();
  f.PageControl15->SetActivePage(f.TabSheet21);
  f.Show();
  UserInput::Wait(0);
  auto* vignettes = dynamic_cast<TWinControl*>(f.FindComponent("ScrollBox4"));
  ASSERT_NE(vignettes, nullptr);
  EXPECT_TRUE(vignettes->Focused());
}

TEST_F(Navigation, FormShortCutLeavesEveryShortcutToTheMenus) {
  TForm1& f = demarre();
  for (WORD k : {WORD('S'), WORD('C'), WORD(VK_F1)}) {
    // Starts as true, so the handler has to write false itself.
    bool traite = true;
    f.FormShortCut(k, ssCtrl, traite);
    EXPECT_FALSE(traite);
  }
}

// Ctrl+C, Ctrl+V and Ctrl+Z belong to the text field that has the focus; on
// any other control they act on the drawing.
TEST_F(Navigation, EditingKeysInATextFieldLeaveTheDrawingAlone) {
  TForm1& f = demarre();
  f.Show();
  f.Accsloutildexpdition1Click(nullptr);
  f.Memo4->SetFocus();
  UserInput::Wait(0);
  ASSERT_TRUE(f.Memo4->Focused());
  // Emptied first, so a bitmap found afterwards can only come from the key press.
  Clipboard()->Clear();
  UserInput::Key(f.Memo4, 'C', ssCtrl);
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP)) << "the drawing was copied";

  // Sets up a drawing that can be undone: SpeedButton18 is the undo and SpeedButton114 the
  // restore. An undo swaps their enabled states, so unchanged buttons prove that the key stayed in
  // the text field.
  image_modifiee = 1;
  f.SpeedButton18->SetEnabled(true);
  f.SpeedButton114->SetEnabled(false);
  UserInput::Key(f.Memo4, 'Z', ssCtrl);
  EXPECT_TRUE(f.SpeedButton18->Enabled()) << "the drawing was undone";
  EXPECT_FALSE(f.SpeedButton114->Enabled());

  // Outside a text field the same keys act on the drawing.
  f.Accsauxcollections1Click(nullptr);
  f.PageControl2->SetFocus();
  UserInput::Wait(0);
  UserInput::Key(f.PageControl2, 'C', ssCtrl);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  // The same key now performs the undo prepared above, and the two buttons swap.
  UserInput::Key(f.PageControl2, 'Z', ssCtrl);
  EXPECT_FALSE(f.SpeedButton18->Enabled());
  EXPECT_TRUE(f.SpeedButton114->Enabled());
  image_modifiee = 0;  // nothing to save at the close
  retouche_en_attente = 0;
}

}  // namespace
