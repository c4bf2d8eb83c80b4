// The main window's layout as the user resizes it: the columns of each page
// spread with the extra width, the lists follow the height, nothing gets a
// negative size and the controls along the bottom edge show whole.
#include <gtest/gtest.h>

#include <string>

#include "family/Langues.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

class Disposition : public FenetreTest {
 protected:
  TForm1& ouvre() {
    TForm1& f = demarre();
    f.Show();
    return f;
  }
  // The window at outer width `largeur`, its photo box `h` high.
  void taille(TForm1& f, int largeur, int h) {
    f.SetBounds(0, 0, largeur, f.Height());
    const int reste = f.Height() - f.ScrollBox5->Height();
    f.SetBounds(0, 0, largeur, h + reste);
    ASSERT_EQ(f.Width(), largeur);
    ASSERT_EQ(f.ScrollBox5->Height(), h);
  }
  TControl* c(TForm1& f, const char* nom) { return dynamic_cast<TControl*>(f.FindComponent(nom)); }
};

struct Colonnes {
  int largeur;
  int memo_gauche, memo_largeur, pj_gauche, pj_largeur, pages_gauche, pages_largeur, classeurs;
};

TEST_F(Disposition, TheMailPageColumnsSpreadByTheirShareOfTheExtraWidth) {
  TForm1& f = ouvre();
  // E = width - 1018; Memo4 takes E/20 and E/15, the attachments E/5, the
  // right-hand pages E/2 (divisions truncated toward zero).
  const Colonnes cas[] = {{1018, 120, 265, 456, 273, 776, 218, 185},
                          {1118, 125, 271, 476, 293, 826, 268, 235},
                          {1008, 120, 265, 454, 271, 771, 213, 180},
                          {1918, 165, 325, 636, 453, 1226, 668, 635}};
  for (const Colonnes& k : cas) {
    taille(f, k.largeur, 621);
    const std::string ou = "width " + std::to_string(k.largeur);
    EXPECT_EQ(f.Memo4->Left(), k.memo_gauche) << ou;
    EXPECT_EQ(f.Memo4->Width(), k.memo_largeur) << ou;
    EXPECT_EQ(c(f, "CheckListBox2")->Left(), k.pj_gauche) << ou;
    EXPECT_EQ(c(f, "CheckListBox2")->Width(), k.pj_largeur) << ou;
    EXPECT_EQ(c(f, "PageControl7")->Left(), k.pages_gauche) << ou;
    EXPECT_EQ(c(f, "PageControl7")->Width(), k.pages_largeur) << ou;
    EXPECT_EQ(c(f, "ListBox3")->Width(), k.classeurs) << ou;
    // The buttons beside the attachments follow their right edge.
    EXPECT_EQ(c(f, "SpeedButton13")->Left(), k.pj_gauche + k.pj_largeur - 30) << ou;
    EXPECT_EQ(f.SpeedButton39->Left(), k.memo_gauche + k.memo_largeur - 80) << ou;
  }
}

TEST_F(Disposition, TheArchiveFolderColumnKeepsItsDistanceToTheRightEdge) {
  TForm1& f = ouvre();
  taille(f, 1018, 621);
  TControl* dossiers = c(f, "DirectoryListBox1");
  const int marge = 1018 - (dossiers->Left() + dossiers->Width());
  const int largeur = dossiers->Width();
  TControl* archives = c(f, "CheckListBox1");
  const int ecart = dossiers->Left() - (archives->Left() + archives->Width());
  const int largeur_archives = archives->Width();
  for (const int w : {1118, 1280, 1918, 1008}) {
    taille(f, w, 621);
    EXPECT_EQ(w - (dossiers->Left() + dossiers->Width()), marge) << w;
    EXPECT_EQ(dossiers->Width(), largeur + (w - 1018) / 5) << w;
    // The archive list keeps its distance to the folders and takes E/5 too.
    EXPECT_EQ(dossiers->Left() - (archives->Left() + archives->Width()), ecart) << w;
    EXPECT_EQ(archives->Width(), largeur_archives + (w - 1018) / 5) << w;
  }
}

TEST_F(Disposition, TheListsFollowThePhotoBoxHeight) {
  TForm1& f = ouvre();
  struct Cas {
    int h, classeurs_mail, pieces_jointes;
  };
  // ListBox3 is H - 178 high and CheckListBox2 H - 346.
  const Cas cas[] = {{621, 443, 275}, {640, 462, 294}, {900, 722, 554}};
  for (const Cas& k : cas) {
    taille(f, 1018, k.h);
    EXPECT_EQ(c(f, "ListBox3")->Height(), k.classeurs_mail) << k.h;
    EXPECT_EQ(c(f, "CheckListBox2")->Height(), k.pieces_jointes) << k.h;
    // The photo box fills its page.
    EXPECT_EQ(f.ScrollBox5->Top() + f.ScrollBox5->Height(), f.TabSheet21->ClientHeight());
  }
  // The workbook list grows by what the photo box grows.
  taille(f, 1018, 621);
  const int liste = f.ListBox2->Height();
  taille(f, 1018, 700);
  EXPECT_EQ(f.ListBox2->Height(), liste + 79);
}

TEST_F(Disposition, TheVerticalRulesHoldOnEveryPageWhateverHalfTheControlLiesIn) {
  TForm1& f = ouvre();
  enum Cote { haut, hauteur };
  struct Cas {
    const char* nom;
    Cote cote;
    int a_621, a_667, a_942;  // with the photo box that high
  };
  const Cas cas[] = {
      // The message grows with the height (H - 538); what sits under it keeps its distance.
      {"Memo4", hauteur, 83, 129, 404},
      {"Memo4", haut, 158, 158, 158},
      {"Label205", haut, 250, 296, 571},
      {"Edit11", haut, 246, 292, 567},
      {"SpeedButton39", haut, 274, 320, 595},
      {"SpeedButton8", haut, 274, 320, 595},
      {"Label59", haut, 310, 356, 631},
      {"Label119", haut, 310, 356, 631},
      {"Label20", haut, 330, 376, 651},
      {"CheckListBox2", hauteur, 275, 321, 596},
      // The hidden panels of the mail page are placed too (H - 571, H - 579).
      {"Panel19", haut, 50, 96, 371},
      {"Panel21", haut, 42, 88, 363},
      // The archive page's middle column, from its first button down.
      {"SpeedButton23", haut, 200, 246, 521},
      {"Image4", haut, 200, 246, 521},
      {"ProgressBar9", haut, 284, 330, 605},
      {"Label167", haut, 304, 350, 625},
      {"Panel16", haut, 240, 286, 561},
      {"SpeedButton24", haut, 320, 366, 641},
      // The contents list stretches from where it starts; the row under it moves.
      {"ListBox6", haut, 316, 316, 316},
      {"ListBox6", hauteur, 140, 186, 461},
      {"SpeedButton124", haut, 460, 506, 781},
      {"SpeedButton131", haut, 460, 506, 781},
      {"Label106", haut, 488, 534, 809},
      {"UpDown2", haut, 524, 570, 845},
      {"ProgressBar5", haut, 570, 616, 891},
      // The rename panel and the dropped-documents panel.
      {"Panel5", haut, 304, 350, 625},
      {"Panel23", haut, 306, 352, 627},
  };
  for (const int h : {621, 667, 942}) {
    taille(f, 1018, h);
    for (const Cas& k : cas) {
      TControl* x = c(f, k.nom);
      ASSERT_NE(x, nullptr) << k.nom;
      const int attendu = h == 621 ? k.a_621 : h == 667 ? k.a_667 : k.a_942;
      EXPECT_EQ(k.cote == haut ? x->Top() : x->Height(), attendu)
          << k.nom << (k.cote == haut ? " top" : " height") << " with H = " << h;
    }
  }
}

TEST_F(Disposition, TheAttachmentSizeUnitFollowsTheSizeText) {
  TForm1& f = ouvre();
  taille(f, 1018, 621);
  const int avant = c(f, "Label24")->Left();
  const int apres_unite = c(f, "Label132")->Left() - avant;
  c(f, "Label23")->SetCaption("123456");
  taille(f, 1019, 621);
  taille(f, 1018, 621);
  EXPECT_EQ(c(f, "Label24")->Left(), avant + 4 * 5);
  // The text after the unit keeps its distance to it.
  EXPECT_EQ(c(f, "Label132")->Left(), c(f, "Label24")->Left() + apres_unite);
}

// Every control of the window: its size and whether it lies whole in its parent.
void verifie_tailles(TForm1& f, const std::string& ou) {
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* c = dynamic_cast<TControl*>(f.Components(i));
    if (!c) continue;
    EXPECT_GE(c->Width(), 0) << c->Name() << " " << ou;
    EXPECT_GE(c->Height(), 0) << c->Name() << " " << ou;
  }
  for (const char* nom : {"ProgressBar7", "Label39", "SpeedButton111", "SpeedButton2", "SpeedButton61",
                          "SpeedButton5", "SpeedButton38"}) {
    auto* c = dynamic_cast<TControl*>(f.FindComponent(nom));
    if (!c || !c->Parent()) continue;
    EXPECT_GE(c->Top(), 0) << nom << " " << ou;
    EXPECT_LE(c->Top() + c->Height(), c->Parent()->ClientHeight()) << nom << " " << ou;
  }
}

TEST_F(Disposition, FromTheSmallestWindowToAFullHdScreenNothingIsCutOrNegative) {
  TForm1& f = ouvre();
  for (const int langue : {0, 1, 2}) {
    langue_interface = langue;
    f.SetBounds(0, 0, 200, 200);  // the window stops at its minimum
    EXPECT_EQ(f.ClientWidth(), TForm1::largeur_client_minimale);
    EXPECT_EQ(f.PageControl2->Height(), TForm1::hauteur_client_minimale);
    verifie_tailles(f, "minimum");
    for (const TPoint ecran : {TPoint{1280, 800}, TPoint{1920, 1080}, TPoint{1366, 768}}) {
      f.SetBounds(0, 0, ecran.x, ecran.y - 60);
      verifie_tailles(f, std::to_string(ecran.x) + "x" + std::to_string(ecran.y));
    }
  }
}

TEST_F(Disposition, TheSmallestWindowFitsA1280By800ScreenWithItsPanel) {
  TForm1& f = ouvre();
  f.SetBounds(0, 0, 200, 200);
  // A title bar and a desktop panel take about 80 pixels of the 800.
  EXPECT_LE(f.Height(), 800 - 80);
  EXPECT_LE(f.Width(), 1280);
}

TEST_F(Disposition, ContentBrowserTabsAtTheSideKeepTheWorkbookPanelsBottomRowWhole) {
  TForm1& f = ouvre();
  for (int i = 0; i < 4; ++i) {
    f.Positiononglet1Click(nullptr);
    for (const TPoint t : {TPoint{200, 200}, TPoint{1100, 760}, TPoint{1920, 1040}}) {
      f.SetBounds(0, 0, t.x, t.y);
      verifie_tailles(f, "tab position " + std::to_string(position_onglets) + " at " +
                             std::to_string(t.x));
    }
  }
}

TEST_F(Disposition, TheUsersResizeRunsTheLayout) {
  TForm1& f = ouvre();
  taille(f, 1018, 621);
  UserInput::ResizeWindow(&f, 1300, 760);
  EXPECT_EQ(f.ScrollBox5->Top() + f.ScrollBox5->Height(), f.TabSheet21->ClientHeight());
  EXPECT_EQ(c(f, "CheckListBox2")->Left(), 456 + (f.Width() - 1018) / 5);
}

}  // namespace
