// The drawing view: its mouse handlers, the scroll bars and the page axes.
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests call the view's mouse and scroll handlers directly and check how they move Image1
// over the larger drawing image_travail. A scroll first saves a modified view and lays a placed
// zone into the drawing, then computes the offset and copies the new part into the view and its
// history pictures. Saving has to come first, or what was drawn in the view would be lost when it
// is overwritten. The handlers share the tool code, the offsets, vue_modifiee and the request flag
// defilement_demande, which the tests set beforehand.
class Vue : public EditeurTest {};

TEST_F(Vue, APressEndsTheToolAndTheUndoneState) {
  demarre();
  f().code_outil = 31;
  // The press also ends the state after an undo: the flag is cleared and the disabled button comes
  // back.
  annulation_faite = 1;
  f().SpeedButton64->SetEnabled(false);
  f().Image1MouseDown(f().Image1, mbLeft, 0, 12, 34);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(f().Image1->Cursor(), crDefault);
  EXPECT_EQ(point_clic_x, 12);
  EXPECT_EQ(point_clic_y, 34);
  EXPECT_EQ(annulation_faite, 0);
  EXPECT_TRUE(f().SpeedButton64->Enabled());
}

TEST_F(Vue, MovesAndReleasesActOnlyWhileAReceivedPictureIsPlaced) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  peint(f().image_travail, 470, 650, vert);
  // With no tool active the green drawing must survive both events. With tool 45 the release
  // copies the white view over it, marks the drawing modified and ends the tool.
  f().code_outil = 0;
  f().Image1MouseMove(f().Image1, 0, 100, 100);
  f().Image1MouseUp(f().Image1, mbLeft, 0, 100, 100);
  EXPECT_EQ(pixel(f().image_travail, 0, 0), vert);
  EXPECT_EQ(image_modifiee, 0);

  f().code_outil = 45;
  f().Image1MouseUp(f().Image1, mbLeft, 0, 100, 100);
  EXPECT_EQ(pixel(f().image_travail, 0, 0), blanc);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(Vue, TheChangeHandlersDoNothingUnlessAToolAskedForAScroll) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  f().code_outil = 32;
  // The position moves, the tool is 32 and the view is painted, so the missing request is what
  // holds the handlers back.
  defilement_demande = 0;
  f().ScrollBar1->SetPosition(10);
  f().ScrollBar1Change(f().ScrollBar1);
  f().ScrollBar2Change(f().ScrollBar2);
  EXPECT_EQ(f().code_outil, 32);
  EXPECT_EQ(decalage_vue_y, 0);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
}

// A tool that asks for a scroll: the change handlers move the view by their own
// steps (one more row vertically, 167 columns fewer horizontally), then forget the request.
TEST_F(Vue, TheChangeHandlersScrollWhenAToolAskedForIt) {
  demarre();
  const int cw = f().ClientWidth(), ch = f().ClientHeight();
  // The sizes leave a range of exactly 2000 columns and 500 rows once the handlers' own view size,
  // cw + 167 by ch - 1, is taken off. The steps are then 40 and 10 with no remainder.
  largeur_dessin = cw + 167 + 2000;
  hauteur_dessin = ch - 1 + 500;
  // Marks of the drawing beyond the part the view covers at first.
  peint(f().image_travail, largeur_dessin, hauteur_dessin, blanc);
  rectangle(f().image_travail, Rect(0, ch + 50, largeur_dessin, ch + 60), bleu);
  rectangle(f().image_travail, Rect(2010, 0, 2020, hauteur_dessin), vert);
  peint(f().Image1, cw, ch, blanc);
  // This red mark is in the view alone. Finding it in the drawing later proves that the view was
  // saved, which vue_modifiee = 1 asks for.
  rectangle(f().Image1, Rect(0, 0, 5, 5), rouge);
  vue_modifiee = 1;
  f().code_outil = 32;
  if (!f().image_copie_vue) f().image_copie_vue = new TImage(&f());

  // In the VCL, setting Position fires the change event. With the request at 0 that event has no
  // effect, so the explicit call below is the one being tested.
  defilement_demande = 0;
  f().ScrollBar1->SetPosition(10);
  defilement_demande = 1;
  f().ScrollBar1Change(f().ScrollBar1);
  EXPECT_EQ(decalage_vue_y, 100);  // (500 div 50) x 10
  EXPECT_EQ(defilement_demande, 0);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(vue_modifiee, 0);
  EXPECT_EQ(pixel(f().image_travail, 1, 1), rouge);  // the drawn view went back first
  // The blue band starts at drawing row ch + 50, so after a scroll of 100 it starts at view row ch
  // - 50, and the row above is still white.
  EXPECT_EQ(pixel(f().Image1, 300, ch - 50), bleu);
  EXPECT_EQ(pixel(f().Image1, 300, ch - 51), blanc);
  EXPECT_EQ(pixel(f().image_copie_vue, 300, ch - 50), bleu);
  EXPECT_EQ(pixel(f().Image10, 300, ch - 50), bleu);

  defilement_demande = 0;
  f().ScrollBar2->SetPosition(50);
  defilement_demande = 1;
  f().ScrollBar2Change(f().ScrollBar2);
  EXPECT_EQ(decalage_vue_x, 2000);  // (2000 div 50) x 50
  EXPECT_EQ(defilement_demande, 0);
  // The green band starts at drawing column 2010, which is view column 10 at offset 2000.
  EXPECT_EQ(pixel(f().Image1, 10, 300), vert);
  EXPECT_EQ(pixel(f().Image1, 9, 300), blanc);

  // With the magnifier on they only forget the request.
  mode_zoom = 1;
  defilement_demande = 1;
  f().ScrollBar1->SetPosition(0);
  f().ScrollBar1Change(f().ScrollBar1);
  EXPECT_EQ(decalage_vue_y, 100);
  EXPECT_EQ(defilement_demande, 0);
}

TEST_F(Vue, ScrollingMovesTheViewOverTheDrawingInStepsOfAFiftieth) {
  demarre();
  const int ch = f().ClientHeight();
  largeur_dessin = 1200;
  // Here the vertical range is the drawing less the full client height, without the one-row
  // difference of the change handler.
  hauteur_dessin = ch + 500;
  peint(f().image_travail, 1200, hauteur_dessin, blanc);
  rectangle(f().image_travail, Rect(0, 100, 1200, 110), bleu);
  peint(f().Image1, 1200, ch, rouge);
  int position = 10;
  f().ScrollBar1Scroll(f().ScrollBar1, scTrack, position);
  EXPECT_EQ(decalage_vue_y, 100);  // (500 div 50) x 10
  // The band at drawing rows 100 to 109 fills view rows 0 to 9. The red of the old view is simply
  // replaced, since it was not marked as modified.
  EXPECT_EQ(pixel(f().Image1, 3, 0), bleu);
  EXPECT_EQ(pixel(f().Image1, 3, 10), blanc);
  EXPECT_EQ(pixel(f().Image10, 3, 0), bleu);  // the history picture follows

  position = 0;
  f().ScrollBar1Scroll(f().ScrollBar1, scTrack, position);
  EXPECT_EQ(decalage_vue_y, 0);

  position = 5;
  f().ScrollBar2Scroll(f().ScrollBar2, scTrack, position);
  // The division comes first and drops its remainder: 580 / 50 = 11, times 5 = 55, where
  // multiplying first would give 58. The range is taken from a view width of 620.
  EXPECT_EQ(decalage_vue_x, (1200 - 620) / 50 * 5);
}

TEST_F(Vue, AScrollLaysAPlacedZoneAndKeepsTheDrawnView) {
  demarre();
  peint(f().image_travail, 800, 800, blanc);
  peint(f().Image1, 470, 650, blanc);
  peint(f().image_zone, 10, 10, vert);
  f().code_outil = 32;
  // Column 500 lies outside the 470-wide view, so the zone can reach the drawing only by being
  // laid there directly, not through the copy of the view.
  f().origine_x = 500;
  f().origine_y = 50;
  rectangle(f().Image1, Rect(0, 0, 5, 5), rouge);
  vue_modifiee = 1;
  // Position 0 keeps the offset at 0, so the laid zone and the saved mark are read at their own
  // coordinates.
  int position = 0;
  f().ScrollBar1Scroll(f().ScrollBar1, scTrack, position);
  EXPECT_EQ(pixel(f().image_travail, 505, 55), vert);
  EXPECT_EQ(pixel(f().image_travail, 1, 1), rouge);  // the view went back before the scroll
  EXPECT_EQ(vue_modifiee, 0);
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(Vue, TheAxesLeaveOnlyTheirGreyDots) {
  demarre();
  constexpr TColor gris = RGB(105, 105, 105);
  peint(f().Image1, 470, 650, blanc);
  // The axes of a 470 x 650 view cross at (235, 325). Five dots lie on them and must turn white,
  // while (100, 100) has the same grey off the axes and must stay.
  for (const auto& [x, y] : {std::pair{5, 325}, {6, 325}, {465, 325}, {235, 5}, {235, 641}, {100, 100}})
    f().Image1->Canvas()->SetPixel(x, y, gris);
  // On the axis but not grey: erasing goes by colour as well as position, so a drawing crossed by
  // the axes is kept.
  f().Image1->Canvas()->SetPixel(10, 325, rouge);
  axes_affiches = 1;
  f().trace_axes_page(nullptr);
  for (const auto& [x, y] : {std::pair{5, 325}, {6, 325}, {465, 325}, {235, 5}, {235, 641}})
    EXPECT_EQ(pixel(f().Image1, x, y), blanc) << x << "," << y;
  EXPECT_EQ(pixel(f().Image1, 100, 100), gris);
  EXPECT_EQ(pixel(f().Image1, 10, 325), rouge);
  EXPECT_EQ(axes_affiches, 0);
}

TEST_F(Vue, ResetsGiveTheScratchPicturesTheirSizes) {
  demarre();
  // The resets run one after another before any check, so a later one must not disturb the sizes
  // set by an earlier one.
  f().reinit_canevas_reception();
  f().reinit_canevas_transformation();
  f().reinit_canevas_scan();
  f().reinit_canevas_annulation();
  f().reinit_canevas_selection_totale();
  f().reinit_canevas_selection();
  f().reinit_canevas_defilement();
  EXPECT_EQ(largeur(f().image_reception), 620);
  EXPECT_EQ(hauteur(f().image_reception), 650);
  EXPECT_EQ(largeur(f().image_transformation), 470);
  EXPECT_EQ(hauteur(f().image_dernier_scan), 525);
  EXPECT_EQ(largeur(f().image_zoom), 640);
  EXPECT_EQ(f().bitmap_zoom->Width(), 640);
  EXPECT_EQ(hauteur(f().image_zone), 650);
  EXPECT_FALSE(f().image_zone->Transparent());
  EXPECT_EQ(largeur(f().image_texte), 640);
  EXPECT_EQ(largeur(f().Image10), 640);
}

}  // namespace
}  // namespace ostrel_test
