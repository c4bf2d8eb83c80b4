// Mirrored duplications of the placed zone and its replications over the view.
#include <set>
#include <utility>

#include "tests/editor/zones/ZoneTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests run the handlers that copy one part of a placed zone onto another, and those that
// repeat the whole zone over the view. place_zone gives each zone pixel its own colour through
// motif, so reading a pixel tells which source it came from. Duplications rewrite image_zone, then
// lay it on Image1 and may shrink the zone's rectangle to the written part. Replications leave the
// zone in place and tile the view from its top-left corner. Both depend on tool code 32, which
// place_zone sets, so a test that needs another code must set it afterwards.
class Duplications : public ZoneTest {};

using Point = std::pair<int, int>;

// Zone 10 x 8 (W / 2 = 5, H / 2 = 4) at (40, 60).
TEST_F(Duplications, EachHandlerCopiesItsSourcePixelsToItsDestination) {
  // One handler and its expected effect. efface tells whether the rest of the zone is cleared to
  // white, which goes with a transparent zone and mode_zone 4. Otherwise the flip is done in place
  // and the zone stays opaque.
  struct Cas {
    void (TForm1::*duplique)(TObject*);
    std::vector<std::pair<Point, Point>> copies;  // source pixel -> where it lands
    std::vector<Point> gardes;                    // keep their own colour
    std::vector<Point> blancs;                    // cleared
    bool efface;
    TRect rect;  // after, in window coordinates
  };
  // The zone as placed: 40 + 92 = 132 to 142 across, 60 to 68 down.
  const TRect depart = Rect(132, 60, 142, 68);
  // Mirrors use x' = 10 - x or y' = 8 - y, and plain copies add half a side: (4, 6) goes to (6, 2)
  // when turned both ways and to (9, 6) when shifted by 5. When the source is cleared, the
  // rectangle shrinks to the written half or quarter: the right half starts at 132 + 5 = 137, the
  // bottom half at 60 + 4 = 64.
  const Cas cas[] = {
      {&TForm1::Duplicationretourneversladroite1Click,
       {{{9, 1}, {9, 7}}, {{2, 6}, {2, 2}}, {{5, 3}, {5, 5}}},
       {{0, 3}, {1, 3}, {4, 0}},
       {},
       false,
       depart},
      {&TForm1::Duplicationretouneverslebas1Click,
       {{{9, 1}, {1, 1}}, {{2, 6}, {8, 6}}},
       {{0, 3}, {9, 3}, {4, 0}, {4, 7}},
       {},
       false,
       depart},
      {&TForm1::Demieduplicationretourne1Click,
       {{{0, 1}, {10, 7}}, {{4, 6}, {6, 2}}, {{1, 1}, {9, 7}}},
       {},
       {{0, 1}, {5, 3}, {4, 0}},
       true,
       Rect(137, 60, 142, 68)},
      {&TForm1::Duplicationinverseversladroite1Click,
       {{{4, 1}, {6, 1}}, {{1, 6}, {9, 6}}},
       {},
       {{5, 3}, {2, 3}, {7, 0}, {7, 7}},
       true,
       Rect(137, 60, 142, 68)},
      {&TForm1::Duplicationversladroite1Click,
       {{{0, 1}, {5, 1}}, {{4, 6}, {9, 6}}},
       {},
       {{0, 3}, {6, 0}, {6, 7}},
       true,
       Rect(137, 60, 142, 68)},
      {&TForm1::Demieduplicationinverseverslebas1Click,
       {{{1, 1}, {9, 7}}, {{9, 3}, {1, 5}}},
       {},
       {{3, 2}, {3, 4}, {0, 0}},
       true,
       Rect(132, 64, 142, 68)},
      {&TForm1::Demieduplicationretourneverslebas1Click,
       {{{1, 1}, {1, 7}}, {{9, 3}, {9, 5}}},
       {},
       {{3, 2}, {3, 4}, {0, 6}},
       true,
       Rect(132, 64, 142, 68)},
      {&TForm1::Demieduplicationverslebas1Click,
       {{{1, 1}, {1, 5}}, {{9, 3}, {9, 7}}},
       {},
       {{3, 2}, {0, 6}, {3, 4}},
       true,
       Rect(132, 64, 142, 68)},
      {&TForm1::Duplicationhauteversladroite1Click,
       {{{0, 1}, {10, 1}}, {{4, 3}, {6, 3}}},
       {},
       {{4, 3}, {5, 1}, {7, 0}, {7, 4}},
       true,
       Rect(137, 60, 142, 64)},
  };
  int numero = 0;
  for (const Cas& c : cas) {
    // Adds the row number of the table, from 0, to any failure below.
    SCOPED_TRACE(numero++);
    place_zone(10, 8, 40, 60);
    // Reset so that the 4 set by the clearing handlers can be told from an untouched value.
    f().mode_zone = 0;
    (f().*c.duplique)(nullptr);
    for (auto [de, vers] : c.copies) {
      if (vers.first >= 10) continue;  // dropped outside the zone
      EXPECT_EQ(pixel(f().image_zone, vers.first, vers.second), motif(de.first, de.second))
          << vers.first << "," << vers.second;
    }
    for (auto [x, y] : c.gardes) EXPECT_EQ(pixel(f().image_zone, x, y), motif(x, y)) << x << "," << y;
    for (auto [x, y] : c.blancs) EXPECT_EQ(pixel(f().image_zone, x, y), blanc) << x << "," << y;
    EXPECT_EQ(f().image_zone->Transparent(), c.efface);
    EXPECT_EQ(f().mode_zone, c.efface ? 4 : 0);
    EXPECT_TRUE(egaux(rectangle_zone(), c.rect));
    EXPECT_EQ(f().code_outil, 32);
    EXPECT_EQ(rafraichir_vue, 1);
    // Closes the window without its question, so that the next case can start a new one.
    termine();
  }
}

TEST_F(Duplications, TheMirrorIntoTheRightHalfDropsTheColumnPastTheZone) {
  place_zone(10, 10, 40, 60);
  f().Duplicationinverseversladroite1Click(nullptr);
  // Columns 1 to 4 land on 9 to 6. Column 0 would land on 10, outside the zone, and nothing is
  // sent to column 5, which therefore stays white.
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(pixel(f().image_zone, 10 - x, y), motif(x, y));
  for (int y = 0; y < 10; ++y) EXPECT_EQ(pixel(f().image_zone, 5, y), blanc);
  // The first and last rows are not copied, so clearing leaves them white across the full width.
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(pixel(f().image_zone, x, 0), blanc);
    EXPECT_EQ(pixel(f().image_zone, x, 9), blanc);
  }
  // On the view only the written half lies over what was there (white here, and white
  // is the zone's transparent colour).
  EXPECT_EQ(pixel(f().Image1, 40 + 9, 60 + 3), motif(1, 3));
  EXPECT_EQ(pixel(f().Image1, 40 + 2, 60 + 3), blanc);
}

TEST_F(Duplications, TheLeftRightFlipInPlaceKeepsTheEdges) {
  place_zone(10, 10, 40, 60);
  f().Duplicationretouneverslebas1Click(nullptr);
  // Columns 2 to 9 land on 8 to 1. Column 1 would land on 9, but that edge keeps its own colour.
  for (int y = 1; y <= 8; ++y)
    for (int x = 2; x <= 9; ++x) EXPECT_EQ(pixel(f().image_zone, 10 - x, y), motif(x, y));
  for (int y = 0; y < 10; ++y) {
    EXPECT_EQ(pixel(f().image_zone, 0, y), motif(0, y));
    EXPECT_EQ(pixel(f().image_zone, 9, y), motif(9, y));
  }
  // The whole zone is laid, opaque.
  EXPECT_EQ(pixel(f().Image1, 40, 60), motif(0, 0));
  EXPECT_EQ(pixel(f().Image1, 41, 61), motif(9, 1));
}

TEST_F(Duplications, UndoPutsBackTheViewOfJustBefore) {
  place_zone(10, 10, 40, 60);
  // Yellow is found neither in the zone nor in the white page, so its return can only come from
  // the picture saved just before the copy.
  rectangle(f().Image1, Rect(0, 0, 470, 650), jaune);
  image_modifiee = 1;
  f().Duplicationversladroite1Click(nullptr);
  EXPECT_EQ(f().etape_zone, 1);
  // View pixel (46, 62) is zone pixel (6, 2), inside the right half that the copy writes.
  EXPECT_NE(pixel(f().Image1, 46, 62), jaune);
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 46, 62), jaune);
}

TEST_F(Duplications, TheCopyIntoTheBottomHalfKeepsTheEarlierSnapshot) {
  place_zone(10, 10, 40, 60);
  f().etape_zone = 0;
  f().Demieduplicationverslebas1Click(nullptr);
  // This handler saves no picture of its own: the step stays 0 and image_transformation is not
  // created.
  EXPECT_EQ(f().etape_zone, 0);
  EXPECT_EQ(f().image_transformation, nullptr);
}

TEST_F(Duplications, WithoutAPlacedZoneOnlyTheMessageShows) {
  for (auto duplique : {&TForm1::Duplicationretourneversladroite1Click, &TForm1::Demieduplicationretourne1Click,
                        &TForm1::Rplicationsymtrique1Click, &TForm1::Rplicationdcales1Click}) {
    place_zone(10, 10, 40, 60);
    // The zone is still there with its pixels. The tool code alone makes the handlers treat it as
    // not placed.
    f().code_outil = 30;
    attend_aucune_zone();
    (f().*duplique)(nullptr);
    EXPECT_EQ(pixel(f().Image1, 40, 60), blanc);
    EXPECT_EQ(pixel(f().image_zone, 0, 1), motif(0, 1));
    termine();
  }
}

// Where the zone's marker pixel (mx, 0) lands on a 640 x 650 view: one point per tile.
std::set<Point> marques(TImage* vue, TColor marque) {
  // Matches the exact colour, and the set ignores order, so a missing, extra or displaced tile
  // shows up when two sets are compared.
  std::set<Point> vues;
  for (int y = 0; y < vue->Picture()->Height(); ++y)
    for (int x = 0; x < vue->Picture()->Width(); ++x)
      if (vue->Canvas()->Pixels(x, y) == marque) vues.insert({x, y});
  return vues;
}

TEST_F(Duplications, APlainReplicationTilesTheViewFromItsCorner) {
  place_zone(100, 50, 200, 300, 640, 650);
  rectangle(f().image_zone, Rect(0, 0, 100, 50), bleu);
  f().image_zone->Canvas()->SetPixel(60, 0, rouge);
  // Emptied so that the check at the end can tell whether the handler records itself for
  // repetition.
  f().SpeedButton65->OnClick = nullptr;
  f().Rplicationsymtrique1Click(nullptr);
  std::set<Point> attendues;
  // A tile is laid while its corner is within 458 x 430: columns 0 to 400 and rows 0 to 400, so 5
  // x 9 = 45. The zone's own place at (200, 300) plays no part.
  for (int y = 0; y <= 400; y += 50)
    for (int x = 0; x <= 400; x += 100) attendues.insert({x + 60, y});
  EXPECT_EQ(attendues.size(), 45u);
  EXPECT_EQ(marques(f().Image1, rouge), attendues);
  EXPECT_EQ(pixel(f().Image1, 499, 449), bleu);  // the last tile runs past 458 x 430
  EXPECT_EQ(pixel(f().Image1, 500, 450), blanc);
  // The reference picture holds the white view from before the tiling.
  EXPECT_EQ(pixel(f().image_reference, 0, 0), blanc);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(vue_modifiee, 1);
  EXPECT_EQ(rafraichir_vue, 0);
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
  EXPECT_EQ(f().code_outil, 32);
}

TEST_F(Duplications, AShiftedReplicationMovesEverySecondRowByHalfAZone) {
  place_zone(100, 50, 200, 300, 640, 650);
  rectangle(f().image_zone, Rect(0, 0, 100, 50), bleu);
  // The marker is right of the middle on purpose: a tile starting at -50 shows only its columns 50
  // to 99, so this one appears at 10, while a marker in the left half would be cut off.
  f().image_zone->Canvas()->SetPixel(60, 0, rouge);
  f().SpeedButton65->OnClick = nullptr;
  f().Rplicationdcales1Click(nullptr);
  std::set<Point> attendues;
  for (int y = 0; y <= 400; y += 100) {
    for (int x = 0; x <= 400; x += 100) attendues.insert({x + 60, y});
    // Shifted rows need six tiles, from -50 to 450, to cover the width. Five plain rows of 5 and
    // five shifted rows of 6 make 55.
    for (int x = -50; x <= 450; x += 100) attendues.insert({x + 60, y + 50});
  }
  EXPECT_EQ(attendues.size(), 55u);
  EXPECT_EQ(marques(f().Image1, rouge), attendues);
  // Unlike the plain replication, this one does not record itself on the repeat button.
  EXPECT_FALSE(static_cast<bool>(f().SpeedButton65->OnClick));
}

TEST_F(Duplications, AnEmptyZoneIsRefusedByTheReplicationsAndCopiesNothingInTheDuplications) {
  demarre();
  peint(f().Image1, 470, 650, vert);
  f().Zonerectangulaire3Click(nullptr);
  // Choosing the zone tool may have set the flag, so it is cleared to let the loop see a change
  // made by a replication.
  image_modifiee = 0;
  for (auto replique : {&TForm1::Rplicationsymtrique1Click, &TForm1::Rplicationdcales1Click}) {
    attend_aucune_zone();
    (f().*replique)(nullptr);
    EXPECT_EQ(image_modifiee, 0);
  }
  // The duplications accept the empty zone without a message: tool 32 stays active, and with no
  // pixels to copy the view keeps its green.
  for (auto duplique : {&TForm1::Duplicationretourneversladroite1Click, &TForm1::Duplicationhauteversladroite1Click,
                        &TForm1::Demieduplicationverslebas1Click})
    (f().*duplique)(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), vert);
  EXPECT_EQ(f().code_outil, 32);
}

}  // namespace
}  // namespace ostrel_test
