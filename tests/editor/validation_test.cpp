// The commit of pending stamps and zones, the end of the magnifier and the text overlay.
#include <unistd.h>

#include <filesystem>

#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests check how pending work over the view reaches the drawing, and how the view returns
// from the magnifier. valide_superpositions commits a stamp, a zone or typed text according to the
// pending flags, the tool code and the visibility of the edit box, and SpeedButton140Click ends
// the magnifier. Image1 is the visible part and image_travail the full drawing, joined by the
// offsets decalage_vue_x and decalage_vue_y. A test must set these globals after demarre and
// before the call.
class Validation : public EditeurTest {};

TEST_F(Validation, ACommitWithNothingPendingCopiesThePageIntoTheDrawingAtTheViewOffsets) {
  demarre();
  peint(f().image_travail, 1000, 1000, blanc);
  peint(f().Image1, 470, 650, rouge);
  decalage_vue_x = 100;
  decalage_vue_y = 50;
  f().valide_superpositions(nullptr);
  // The 470 x 650 view at offset (100, 50) covers columns 100 to 569 and rows 50 to 699. The
  // checks take two opposite corners and then the pixels just outside.
  EXPECT_EQ(pixel(f().image_travail, 100, 50), rouge);
  EXPECT_EQ(pixel(f().image_travail, 569, 699), rouge);
  EXPECT_EQ(pixel(f().image_travail, 570, 50), blanc);
  EXPECT_EQ(pixel(f().image_travail, 99, 50), blanc);
  EXPECT_EQ(pixel(f().image_travail, 100, 700), blanc);
}

TEST_F(Validation, ThePendingStampAndZoneAreBothLaidStampFirst) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  peint(f().image_travail, 470, 650, blanc);
  // The stamp is transparent: its bottom-left white stays out.
  peint(f().image_tampon, 200, 400, bleu);
  // The bottom-left pixel gives the transparent colour. Left blue, it would make the whole blue
  // stamp transparent and nothing would be laid.
  f().image_tampon->Canvas()->SetPixel(0, 399, blanc);
  peint(f().image_zone, 10, 10, vert);
  point_clic_x = 110;
  point_clic_y = 310;
  tampon_en_attente = 1;
  zone_en_attente = 1;
  f().valide_superpositions(nullptr);
  // The click at (110, 310) puts the 200 x 400 stamp at (10, 10), so it ends at column 209 and row
  // 409.
  EXPECT_EQ(pixel(f().image_travail, 10, 10), bleu);     // stamp at the click - (100, 300)
  EXPECT_EQ(pixel(f().image_travail, 9, 10), blanc);
  EXPECT_EQ(pixel(f().image_travail, 112, 312), vert);   // the zone over the stamp
  EXPECT_EQ(pixel(f().image_travail, 10, 409), blanc);   // the stamp's transparent corner
  // Both requests are used up, so the next commit does not lay them again.
  EXPECT_EQ(tampon_en_attente, 0);
  EXPECT_EQ(zone_en_attente, 0);
}

TEST_F(Validation, TheStampGoesToTheViewCornerOnlyWithAMannequin) {
  // Same stamp and same tool, with the mannequin number alone changing: 0 leaves the drawing
  // white, 3 lays the stamp.
  for (int mannequin : {0, 3}) {
    demarre();
    peint(f().Image1, 470, 650, blanc);
    peint(f().image_travail, 470, 650, blanc);
    peint(f().image_tampon, 20, 20, bleu);
    f().image_tampon->Canvas()->SetPixel(0, 19, blanc);
    f().code_outil = 21;
    numero_mannequin = mannequin;
    f().valide_superpositions(nullptr);
    EXPECT_EQ(pixel(f().image_travail, 5, 5), mannequin ? bleu : blanc) << mannequin;
    EXPECT_EQ(f().code_outil, 21);
  }
}

TEST_F(Validation, EndingWithoutTheMagnifierOnlyRecordsTheToolAndGoesHome) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  // Moves away first, so that the return to the program folder can be seen.
  ASSERT_EQ(::chdir("/"), 0);
  f().SpeedButton140Click(nullptr);
  EXPECT_EQ(std::filesystem::current_path(), dossier);
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
}

TEST_F(Validation, EndingTheMagnifierPutsTheViewBackAtItsHorizontalOffset) {
  demarre();
  peint(f().image_travail, 1200, 700, blanc);
  f().image_reference = new TImage(&f());
  // The picture of the view from before the magnifier: its green must come back, and the red
  // magnified piece must not reach the drawing.
  peint(f().image_reference, 470, 650, vert);
  peint(f().Image1, 1280, 1280, rouge);  // the magnified piece
  mode_loupe = mode_zoom = 1;
  decalage_vue_x = 200;
  position_loupe = 7;
  f().SpeedButton140Click(nullptr);
  EXPECT_EQ(mode_loupe, 0);
  EXPECT_EQ(mode_zoom, 0);
  EXPECT_EQ(largeur(f().Image1), 470);
  EXPECT_EQ(pixel(f().Image1, 0, 0), vert);
  // At offset 200 the 470 columns of the view fill 200 to 669. Column 199 staying white shows that
  // the offset was applied.
  EXPECT_EQ(pixel(f().image_travail, 200, 0), vert);
  EXPECT_EQ(pixel(f().image_travail, 669, 649), vert);
  EXPECT_EQ(pixel(f().image_travail, 199, 0), blanc);
  EXPECT_EQ(pixel(f().image_travail, 0, 0), blanc);
  EXPECT_EQ(f().ScrollBar1->Position(), 7);
}

// The rows [top, top + h) of the view hold some dark pixel left of x = 60.
bool ligne_ecrite(TImage* vue, int top, int h) {
  // The low byte of a TColor is its red part, so dark means red below 128. Black text counts, the
  // white page and pale smoothed edges do not.
  for (int y = top; y < top + h; ++y)
    for (int x = 0; x < 60; ++x)
      if ((vue->Canvas()->Pixels(x, y) & 0xFF) < 128) return true;
  return false;
}

TEST_F(Validation, ThreeLinesAtSizeTwelveAreWrittenTwentyPixelsApart) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  f().FontDialog1->Font()->SetSize(12);
  f().image_texte->Canvas()->Font()->SetSize(12);
  f().edit->Lines()->Add("XX");
  f().edit->Lines()->Add("XX");
  f().edit->Lines()->Add("XX");
  f().edit->SetVisible(true);
  f().code_outil = 5;
  f().origine_x = 10;
  f().origine_y = 100;
  f().valide_superpositions(nullptr);
  EXPECT_FALSE(f().edit->Visible());
  EXPECT_EQ(f().code_outil, 0);
  // Size 12 takes a spacing of 8, so lines start 12 + 8 = 20 apart, at 100, 120 and 140. The
  // origin then stops one spacing below the start of the last line: 140 + 8 = 148.
  EXPECT_EQ(f().origine_y, 148);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(ligne_ecrite(f().Image1, 100 + 20 * k, 17)) << k;
  EXPECT_FALSE(ligne_ecrite(f().Image1, 0, 99));
  EXPECT_FALSE(ligne_ecrite(f().Image1, 160, 60));
}

TEST_F(Validation, LineSpacingTakesTheSmallerStepAtEachBound) {
  // Pairs of font size and spacing, on both sides of each bound: up to 10 gives 5, up to 20 gives
  // 8, up to 30 gives 12, up to 40 gives 18, above that 25. With two lines from 0, size 20 ends at
  // 2 * 8 + 20 = 36 and size 21 at 2 * 12 + 21 = 45.
  const std::pair<int, int> cas[] = {{10, 5}, {11, 8}, {20, 8}, {21, 12}, {30, 12}, {31, 18}, {40, 18}, {41, 25}};
  for (const auto& [taille, espacement] : cas) {
    demarre();
    f().FontDialog1->Font()->SetSize(taille);
    f().edit->Lines()->Add("a");
    f().edit->Lines()->Add("b");
    f().edit->SetVisible(true);
    f().origine_y = 0;
    f().valide_superpositions(nullptr);
    EXPECT_EQ(f().origine_y, 2 * espacement + taille) << taille;
  }
}

}  // namespace
}  // namespace ostrel_test
