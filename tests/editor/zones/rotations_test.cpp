// Quarter turns and slants of the placed zone.
#include <cmath>
#include <vector>

#include "tests/editor/zones/ZoneTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class Rotations : public ZoneTest {};

TEST_F(Rotations, AQuarterTurnKeepsTheCentreAndEveryPixel) {
  struct Cas {
    void (TForm1::*tourne)(TObject*);
    bool droite;
  };
  for (const Cas& c : {Cas{&TForm1::Rotationparladroitede901Click, true},
                       Cas{&TForm1::Rotationparlagauchede901Click, false}}) {
    place_zone(100, 40, 50, 60);
    f().mode_zone = 0;
    f().Image1->Canvas()->SetPixel(55, 65, jaune);  // covered by the old zone only
    (f().*c.tourne)(nullptr);
    EXPECT_EQ(f().origine_x, 80);
    EXPECT_EQ(f().origine_y, 30);
    EXPECT_TRUE(egaux(rectangle_zone(), Rect(172, 30, 212, 130)));
    EXPECT_EQ(f().bitmap_zone->Width(), 40);
    EXPECT_EQ(f().bitmap_zone->Height(), 100);
    ASSERT_EQ(largeur(f().image_zone), 40);
    ASSERT_EQ(hauteur(f().image_zone), 100);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x) {
        const int tx = c.droite ? 39 - y : y, ty = c.droite ? x : 99 - x;
        ASSERT_EQ(pixel(f().image_zone, tx, ty), motif(x, y)) << x << "," << y;
      }
    // Laid opaque at the new anchor; what the old zone covered outside stays.
    EXPECT_EQ(pixel(f().Image1, 80, 30), pixel(f().image_zone, 0, 0));
    EXPECT_EQ(pixel(f().Image1, 119, 129), pixel(f().image_zone, 39, 99));
    EXPECT_EQ(pixel(f().Image1, 55, 65), jaune);
    EXPECT_TRUE(f().image_zone->Transparent());
    EXPECT_EQ(f().mode_zone, 4);
    EXPECT_EQ(zone_pivotee, 1);
    EXPECT_EQ(f().etape_zone, 1);
    EXPECT_EQ(f().code_outil, 32);
    EXPECT_EQ(pixel(f().image_transformation, 55, 65), jaune);
    termine();
  }
}

TEST_F(Rotations, FourTurnsGiveTheZoneBack) {
  for (auto tourne : {&TForm1::Rotationparladroitede901Click, &TForm1::Rotationparlagauchede901Click}) {
    place_zone(30, 30, 100, 120);
    for (int i = 0; i < 4; ++i) {
      (f().*tourne)(nullptr);
      EXPECT_EQ(f().origine_x, 100);  // a square zone keeps its anchor
      EXPECT_EQ(f().origine_y, 120);
    }
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(f().image_zone, x, y), motif(x, y)) << x << "," << y;
    termine();
  }
}

TEST_F(Rotations, TurnsOneAfterAnotherFollowTheZonesSize) {
  place_zone(100, 40, 50, 60);
  for (int i = 1; i <= 5; ++i) {
    (i % 2 ? f().Rotationparladroitede901Click(nullptr) : f().Rotationparlagauchede901Click(nullptr));
    const int w = i % 2 ? 40 : 100, h = i % 2 ? 100 : 40;
    EXPECT_EQ(f().bitmap_zone->Width(), w) << i;
    EXPECT_EQ(f().bitmap_zone->Height(), h) << i;
    ASSERT_EQ(largeur(f().image_zone), w) << i;
    ASSERT_EQ(hauteur(f().image_zone), h) << i;
    // Right then left: every second turn gives the zone back as it was placed.
    if (i % 2 != 0) continue;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(pixel(f().image_zone, x, y), motif(x, y)) << i << ":" << x << "," << y;
  }
  termine();
  // A zone of another size afterwards turns as a first one does.
  place_zone(20, 60, 10, 10);
  f().Rotationparladroitede901Click(nullptr);
  EXPECT_EQ(f().bitmap_zone->Width(), 60);
  EXPECT_EQ(f().bitmap_zone->Height(), 20);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(pixel(f().image_zone, 59 - y, x), motif(x, y)) << x << "," << y;
  termine();
}

// Sizes that are no multiple of 4 turn as whole ones do, to either side.
TEST_F(Rotations, EverySizeTurnsEveryPixel) {
  struct Taille {
    int w, h;
  };
  for (const Taille t : {Taille{37, 22}, Taille{5, 9}, Taille{64, 3}, Taille{3, 64}, Taille{1, 1}})
    for (const bool droite : {true, false}) {
      place_zone(t.w, t.h, 100, 100);
      (droite ? f().Rotationparladroitede901Click(nullptr) : f().Rotationparlagauchede901Click(nullptr));
      ASSERT_EQ(largeur(f().image_zone), t.h);
      ASSERT_EQ(hauteur(f().image_zone), t.w);
      for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
          const int tx = droite ? t.h - 1 - y : y, ty = droite ? x : t.w - 1 - x;
          ASSERT_EQ(pixel(f().image_zone, tx, ty), motif(x, y)) << t.w << "x" << t.h << droite << ": " << x << "," << y;
        }
      termine();
    }
}

TEST_F(Rotations, FourByteAndThreeBytePicturesTurnAlike) {
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    place_zone(7, 3, 10, 10);
    f().image_zone->Picture()->Bitmap()->SetPixelFormat(format);
    f().Rotationparlagauchede901Click(nullptr);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(pixel(f().image_zone, y, 6 - x), motif(x, y)) << format;
    termine();
  }
}

TEST_F(Rotations, UndoAfterATurnPutsBackTheViewOfBefore) {
  place_zone(100, 40, 50, 60);
  rectangle(f().Image1, Rect(0, 0, 470, 650), jaune);
  image_modifiee = 1;
  f().Rotationparladroitede901Click(nullptr);
  EXPECT_NE(pixel(f().Image1, 100, 80), jaune);
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 100, 80), jaune);
  EXPECT_EQ(f().etape_zone, 0);
}

// The commit at the start of the next tool carries the turned zone into the drawing
// wherever it lies, and what was drawn over it since does not stay on it.
TEST_F(Rotations, TheNextCommitLaysTheTurnedZoneOnTheDrawing) {
  enum class Apres { rien, dessin_sur_la_zone, zone_deplacee, zone_au_dela_de_la_vue };
  for (Apres apres : {Apres::rien, Apres::dessin_sur_la_zone, Apres::zone_deplacee, Apres::zone_au_dela_de_la_vue}) {
    // 100 x 40 at (50, 60) turns into 40 x 100 at (80, 30); at (420, 60), into 40 x 100
    // at (450, 30), past the 470-wide view.
    const int x0 = apres == Apres::zone_au_dela_de_la_vue ? 420 : 50;
    place_zone(100, 40, x0, 60);
    peint(f().image_travail, 1000, 1000, blanc);
    f().Rotationparladroitede901Click(nullptr);
    ASSERT_EQ(f().origine_x, x0 + 30);
    const TColor premiere = pixel(f().image_zone, 10, 20), seconde = pixel(f().image_zone, 30, 20);
    if (apres == Apres::dessin_sur_la_zone) f().Image1->Canvas()->SetPixel(x0 + 40, 50, jaune);
    if (apres == Apres::zone_deplacee) f().origine_y += 200;
    const int y = apres == Apres::zone_deplacee ? 250 : 50;
    f().valide_superpositions(nullptr);
    const int cas = static_cast<int>(apres);
    EXPECT_EQ(pixel(f().image_travail, x0 + 40, y), premiere) << cas;
    EXPECT_EQ(pixel(f().image_travail, x0 + 60, y), seconde) << cas;
    EXPECT_EQ(pixel(f().image_travail, x0 + 80, y), blanc) << cas;
    if (apres == Apres::zone_deplacee) {
      // The view's copy holds the zone at its old place, the drawing gets it at both.
      EXPECT_EQ(pixel(f().image_travail, x0 + 40, 50), premiere);
      EXPECT_EQ(pixel(f().image_travail, x0 + 40, 250), premiere);
    }
    termine();
  }
}

// The view of before is kept for undo and in the view copy, whatever the view's size.
TEST_F(Rotations, TheViewOfBeforeIsKeptForUndoAndInTheViewCopy) {
  for (int largeur_vue : {470, 300}) {
    place_zone(100, 40, 50, 60, largeur_vue, 400);
    f().Image1->Canvas()->SetPixel(100, 80, jaune);  // under the turned zone
    f().image_copie_vue = new TImage(&f());
    peint(f().image_copie_vue, 10, 10, vert);
    f().Rotationparladroitede901Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 100, 80), pixel(f().image_zone, 20, 50)) << largeur_vue;
    EXPECT_EQ(largeur(f().Image1), largeur_vue);
    EXPECT_EQ(hauteur(f().Image1), 400);
    for (TImage* avant : {f().image_transformation, f().image_copie_vue}) {
      EXPECT_EQ(pixel(avant, 100, 80), jaune) << largeur_vue;
      EXPECT_EQ(pixel(avant, 150, 99), blanc) << largeur_vue;
      EXPECT_EQ(largeur(avant), largeur_vue);
    }
    // Turned back, the zone takes its place again and the snapshot is the turned view.
    const TColor tournee = pixel(f().Image1, 100, 80);
    f().Rotationparlagauchede901Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 50, 60), motif(0, 0)) << largeur_vue;
    EXPECT_EQ(pixel(f().image_transformation, 100, 80), tournee) << largeur_vue;
    EXPECT_EQ(pixel(f().Image1, 100, 80), pixel(f().image_zone, 50, 20)) << largeur_vue;
    image_modifiee = 1;
    f().Effacerladerniermodification1Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 50, 60), blanc) << largeur_vue;  // the view after the first turn
    termine();
  }
}

// Zone 10 x 4 at (200, 300): row 1 patterned, row 0 green, the others white.
class Inclinaisons : public ZoneTest {
 protected:
  // The slant as rows taken from row `premiere` up to row 1, each from the left,
  // of the `w` first columns of `source`; where two land on one, the later stays.
  template <class Source>
  static std::vector<TColor> pente_attendue(Source source, int premiere, int w, int k, bool descend, int lp, int hp) {
    std::vector<TColor> attendu(static_cast<std::size_t>(lp * hp), blanc);
    for (int y = premiere; y >= 1; --y)
      for (int x = 0; x < w; ++x) {
        const int s = static_cast<int>(std::sin(45.0) * x), c = static_cast<int>(std::cos(45.0) * x);
        const int yp = y + (descend ? k - s : s - k) + 150;
        if (yp >= 0 && yp < hp) attendu[static_cast<std::size_t>(yp * lp + x - c + 150)] = source(x, y);
      }
    return attendu;
  }
  void compare_pente(const std::vector<TColor>& attendu, int lp, int hp, int diviseur, bool descend) {
    ASSERT_EQ(largeur(f().image_zone), lp);
    ASSERT_EQ(hauteur(f().image_zone), hp);
    for (int y = 0; y < hp; ++y)
      for (int x = 0; x < lp; ++x)
        ASSERT_EQ(pixel(f().image_zone, x, y), attendu[static_cast<std::size_t>(y * lp + x)])
            << diviseur << descend << ": " << x << "," << y;
  }
  void prepare() {
    place_zone(10, 4, 200, 300);
    rectangle(f().image_zone, Rect(0, 0, 10, 4), blanc);
    for (int x = 0; x < 10; ++x) {
      f().image_zone->Canvas()->SetPixel(x, 0, vert);
      f().image_zone->Canvas()->SetPixel(x, 1, motif(x, 1));
    }
    rectangle(f().Image1, Rect(0, 0, 470, 650), jaune);
  }
};

TEST_F(Inclinaisons, EachVariantMovesTheRowsByItsSlant) {
  const int s[10] = {0, 0, 1, 2, 3, 4, 5, 5, 6, 7};
  const int c[10] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
  struct Cas {
    void (TForm1::*penche)(TObject*);
    int k;
    bool descend, blanchit;
  };
  const Cas cas[] = {
      {&TForm1::Pivoterdunanglede452Click, 5, true, true},
      {&TForm1::Pivoterdunanglede451Click, 3, false, true},
      {&TForm1::Pivoterdunanglede301Click, 3, false, false},
      {&TForm1::Pivoterdunanglede302Click, 5, true, false},
  };
  for (const Cas& v : cas) {
    prepare();
    (f().*v.penche)(nullptr);
    ASSERT_EQ(largeur(f().image_zone), 310);
    ASSERT_EQ(hauteur(f().image_zone), 304);
    for (int x = 0; x < 10; ++x) {
      const int y = v.descend ? 1 + v.k - s[x] + 150 : 1 + s[x] - v.k + 150;
      EXPECT_EQ(pixel(f().image_zone, x - c[x] + 150, y), motif(x, 1)) << x;
    }
    // Row 0 is never read.
    for (int y = 0; y < 304; ++y)
      for (int x = 0; x < 310; ++x) ASSERT_NE(pixel(f().image_zone, x, y), vert) << x << "," << y;
    EXPECT_EQ(f().origine_x, 200);
    EXPECT_EQ(f().origine_y, 150);
    EXPECT_TRUE(egaux(rectangle_zone(), Rect(200 + 242, 300, 200 + 155 + 92, 304)));
    EXPECT_EQ(f().bitmap_zone->Width(), 10);  // the zone's size stays
    EXPECT_TRUE(f().image_zone->Transparent());
    EXPECT_EQ(zone_pivotee, 1);
    EXPECT_EQ(f().mode_zone, 4);
    EXPECT_EQ(f().etape_zone, 1);
    // The slanted picture lies 150 above the old anchor; the 45 variants whitened the old place.
    EXPECT_EQ(pixel(f().Image1, 200 + 150 + 3 - c[3], 150 + 150 + 1 + (v.descend ? v.k - s[3] : s[3] - v.k)),
              motif(3, 1));
    EXPECT_EQ(pixel(f().Image1, 209, 303), v.blanchit ? blanc : jaune);
    EXPECT_EQ(pixel(f().image_transformation, 209, 303), jaune);
    termine();
  }
}

// Every pixel of a patterned zone lands where the rows taken from the bottom, each
// from the left, leave it: where two land on one, the later one stays.
TEST_F(Inclinaisons, EveryPixelLandsWhereTheRowOrderLeavesIt) {
  struct Cas {
    void (TForm1::*penche)(TObject*);
    int diviseur;
    bool descend;
  };
  const Cas cas[] = {{&TForm1::Pivoterdunanglede452Click, 2, true},
                     {&TForm1::Pivoterdunanglede451Click, 3, false},
                     {&TForm1::Pivoterdunanglede301Click, 3, false},
                     {&TForm1::Pivoterdunanglede302Click, 2, true}};
  const int w = 37, h = 23, lp = w + 300, hp = h + 300;
  for (const Cas& v : cas) {
    place_zone(w, h, 200, 300);
    (f().*v.penche)(nullptr);
    // Row h lies outside the zone's picture.
    compare_pente(pente_attendue(motif, h - 1, w, w / v.diviseur, v.descend, lp, hp), lp, hp, v.diviseur, v.descend);
    termine();
  }
}

// Narrow, flat, tiny and large zones (one larger than the view, partly outside it),
// in both pixel sizes, each pixel where the row order leaves it.
TEST_F(Inclinaisons, EverySizeAndPixelFormatLandsEveryPixelByTheRowOrder) {
  struct Cas {
    void (TForm1::*penche)(TObject*);
    int diviseur;
    bool descend;
    int w, h;
    TPixelFormat format;
  };
  const Cas cas[] = {{&TForm1::Pivoterdunanglede302Click, 2, true, 1, 1, pf32bit},
                     {&TForm1::Pivoterdunanglede451Click, 3, false, 1, 6, pf32bit},
                     {&TForm1::Pivoterdunanglede452Click, 2, true, 6, 1, pf32bit},
                     {&TForm1::Pivoterdunanglede301Click, 3, false, 2, 2, pf32bit},
                     {&TForm1::Pivoterdunanglede302Click, 2, true, 9, 40, pf32bit},
                     {&TForm1::Pivoterdunanglede451Click, 3, false, 64, 9, pf32bit},
                     {&TForm1::Pivoterdunanglede452Click, 2, true, 120, 300, pf32bit},
                     {&TForm1::Pivoterdunanglede301Click, 3, false, 120, 300, pf32bit},
                     {&TForm1::Pivoterdunanglede302Click, 2, true, 520, 700, pf32bit},
                     {&TForm1::Pivoterdunanglede451Click, 3, false, 520, 700, pf32bit},
                     {&TForm1::Pivoterdunanglede302Click, 2, true, 1, 6, pf24bit},
                     {&TForm1::Pivoterdunanglede452Click, 2, true, 120, 300, pf24bit},
                     {&TForm1::Pivoterdunanglede301Click, 3, false, 120, 300, pf24bit}};
  for (const Cas& v : cas) {
    place_zone(v.w, v.h, v.w > 470 ? -30 : 100, v.h > 650 ? -20 : 200);
    f().image_zone->Picture()->Bitmap()->SetPixelFormat(v.format);
    (f().*v.penche)(nullptr);
    const int lp = v.w + 300, hp = v.h + 300;
    SCOPED_TRACE(testing::Message() << v.w << "x" << v.h << " " << v.format);
    compare_pente(pente_attendue(motif, v.h - 1, v.w, v.w / v.diviseur, v.descend, lp, hp), lp, hp, v.diviseur,
                  v.descend);
    termine();
  }
}

// Slants one after another of a zone larger than the margins: each reads the pixels
// the one before left, and its scratch picture held another slant's rows before.
TEST_F(Inclinaisons, SlantsInARowEachLandEveryPixelByTheRowOrder) {
  struct Cas {
    void (TForm1::*penche)(TObject*);
    int diviseur;
    bool descend;
  };
  const Cas cas[] = {{&TForm1::Pivoterdunanglede302Click, 2, true},  {&TForm1::Pivoterdunanglede302Click, 2, true},
                     {&TForm1::Pivoterdunanglede302Click, 2, true},  {&TForm1::Pivoterdunanglede451Click, 3, false},
                     {&TForm1::Pivoterdunanglede301Click, 3, false}, {&TForm1::Pivoterdunanglede452Click, 2, true},
                     {&TForm1::Pivoterdunanglede302Click, 2, true}};
  const int w = 230, h = 170, lp = w + 300, hp = h + 300;
  place_zone(w, h, 100, 300);
  for (const Cas& v : cas) {
    const int lz = largeur(f().image_zone), hz = hauteur(f().image_zone);
    std::vector<TColor> avant(static_cast<std::size_t>(lz * hz));
    for (int y = 0; y < hz; ++y)
      for (int x = 0; x < lz; ++x) avant[static_cast<std::size_t>(y * lz + x)] = pixel(f().image_zone, x, y);
    (f().*v.penche)(nullptr);
    const auto lu = [&](int x, int y) { return avant[static_cast<std::size_t>(y * lz + x)]; };
    compare_pente(pente_attendue(lu, std::min(h, hz - 1), std::min(w, lz), w / v.diviseur, v.descend, lp, hp), lp,
                  hp, v.diviseur, v.descend);
  }
  termine();
}

// A slant the other way two after one of a patterned zone, into the picture that
// one wrote: every pixel it wrote and this one does not is white again, the others
// where the row order leaves them.
TEST_F(Inclinaisons, ASlantTheOtherWayLeavesNothingOfAnEarlierOne) {
  struct Cas {
    void (TForm1::*premieres)(TObject*);
    void (TForm1::*derniere)(TObject*);
    int diviseur;
    bool descend;
  };
  const Cas cas[] = {{&TForm1::Pivoterdunanglede302Click, &TForm1::Pivoterdunanglede451Click, 3, false},
                     {&TForm1::Pivoterdunanglede301Click, &TForm1::Pivoterdunanglede452Click, 2, true}};
  const int w = 120, h = 90, lp = w + 300, hp = h + 300;
  for (const Cas& v : cas) {
    place_zone(w, h, 100, 300);
    (f().*v.premieres)(nullptr);
    (f().*v.premieres)(nullptr);
    std::vector<TColor> avant(static_cast<std::size_t>(lp * hp));
    for (int y = 0; y < hp; ++y)
      for (int x = 0; x < lp; ++x) avant[static_cast<std::size_t>(y * lp + x)] = pixel(f().image_zone, x, y);
    (f().*v.derniere)(nullptr);
    const auto lu = [&](int x, int y) { return avant[static_cast<std::size_t>(y * lp + x)]; };
    compare_pente(pente_attendue(lu, h, w, w / v.diviseur, v.descend, lp, hp), lp, hp, v.diviseur, v.descend);
    termine();
  }
}

// The second and third slants read only the white margin the first one left: no
// pixel of an earlier slant may come back in their pictures (the last slant moves
// the rows elsewhere than the first).
TEST_F(Inclinaisons, EachSlantStartsFromAWhitePicture) {
  prepare();
  const auto penche = {&TForm1::Pivoterdunanglede302Click, &TForm1::Pivoterdunanglede302Click,
                       &TForm1::Pivoterdunanglede301Click};
  int i = 0;
  for (auto variante : penche) {
    (f().*variante)(nullptr);
    if (i++ == 0) continue;
    ASSERT_EQ(largeur(f().image_zone), 310);
    ASSERT_EQ(hauteur(f().image_zone), 304);
    for (int y = 0; y < 304; ++y)
      for (int x = 0; x < 310; ++x) ASSERT_EQ(pixel(f().image_zone, x, y), blanc) << i << ": " << x << "," << y;
  }
  termine();
}

// The undo snapshot of a slant is the view as the commit before it left it, and the
// drawing takes that view: also when the commit's end changes the view (the
// magnifier put away) and, untouched, when it ends the zone (text typed pending).
TEST_F(Inclinaisons, TheSnapshotIsTheViewTheCommitLeft) {
  enum Apres { rien, loupe, texte };
  struct Cas {
    Apres apres;
    int largeur_vue, hauteur_vue;
  };
  for (const Cas& c :
       {Cas{rien, 470, 650}, Cas{rien, 300, 400}, Cas{rien, 500, 700}, Cas{loupe, 470, 650}, Cas{texte, 470, 650}}) {
    place_zone(10, 4, 200, 300, c.largeur_vue, c.hauteur_vue);
    rectangle(f().Image1, Rect(0, 0, c.largeur_vue, c.hauteur_vue), jaune);
    f().Pivoterdunanglede302Click(nullptr);  // the snapshot has the view's size now
    for (int x = 0; x < c.largeur_vue; x += 7)
      f().Image1->Canvas()->SetPixel(x, x * 5 % c.hauteur_vue, motif(x, 3));
    auto* vue = new TImage(&f());
    auto* cliche = new TImage(&f());
    vue->Picture()->Assign(f().Image1->Picture());
    cliche->Picture()->Assign(f().image_transformation->Picture());
    if (c.apres == loupe) {
      f().image_reference = new TImage(&f());
      peint(f().image_reference, c.largeur_vue, c.hauteur_vue, vert);
      mode_loupe = 1;
    } else if (c.apres == texte) {
      f().edit->Lines()->Add("XX");
      f().edit->SetVisible(true);
      attend_aucune_zone();
    }
    f().Pivoterdunanglede301Click(nullptr);
    SCOPED_TRACE(testing::Message() << c.apres << " " << c.largeur_vue);
    if (c.apres == texte) {
      EXPECT_TRUE(memes_pixels(f().image_transformation, cliche));
    } else if (c.apres == loupe) {
      for (const auto& [x, y] : {std::pair{0, 0}, std::pair{469, 649}, std::pair{14, 14}})
        EXPECT_EQ(pixel(f().image_transformation, x, y), vert) << x << "," << y;
    } else {
      EXPECT_TRUE(memes_pixels(f().image_transformation, vue));
      for (int y = 0; y < std::min(650, c.hauteur_vue); ++y)
        for (int x = 0; x < std::min(470, c.largeur_vue); ++x)
          ASSERT_EQ(pixel(f().image_travail, x, y), pixel(vue, x, y)) << x << "," << y;
    }
    termine();
  }
}

TEST_F(Inclinaisons, AnEmptyZoneWritesNothingAndMovesTheAnchor) {
  demarre();
  peint(f().Image1, 470, 650, jaune);
  f().origine_x = 20, f().origine_y = 200;
  f().Zonerectangulaire3Click(nullptr);
  f().Pivoterdunanglede302Click(nullptr);
  EXPECT_EQ(f().origine_x, 420);
  EXPECT_EQ(zone_gauche, 20 + 550 + 92);
  EXPECT_EQ(zone_droite, zone_gauche - 150);
  EXPECT_EQ(f().origine_y, 50);
  EXPECT_EQ(pixel(f().Image1, 0, 0), jaune);
}

TEST_F(Inclinaisons, WithoutAPlacedZoneOnlyTheMessageShows) {
  for (auto tourne : {&TForm1::Rotationparladroitede901Click, &TForm1::Pivoterdunanglede451Click}) {
    prepare();
    f().code_outil = 65;
    attend_aucune_zone();
    (f().*tourne)(nullptr);
    EXPECT_EQ(f().origine_x, 200);
    EXPECT_EQ(zone_pivotee, 0);
    EXPECT_EQ(pixel(f().Image1, 205, 301), jaune);
    termine();
  }
}

}  // namespace
}  // namespace ostrel_test
