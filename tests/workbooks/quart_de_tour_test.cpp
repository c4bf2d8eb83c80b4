// Quarter turns of small pictures, pixel for pixel.
#include <gtest/gtest.h>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "workbooks/QuartDeTour.h"

using namespace ostrel;

namespace {

// Every pixel its own colour, so a moved pixel is seen.
TBitmap motif(int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Canvas()->SetPixel(x, y, RGB(10 * x + 1, 20 * y + 2, 7 * x + 3 * y));
  return b;
}

bool pareilles(TBitmap& a, TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Canvas()->Pixels(x, y) != b.Canvas()->Pixels(x, y)) return false;
  return true;
}

TEST(QuartDeTour, LeftAndRightAreExactWithNoBlankColumn) {
  TBitmap source = motif(5, 3);
  TBitmap gauche, droite;
  tourne_gauche(source, gauche);
  tourne_droite(source, droite);
  ASSERT_EQ(gauche.Width(), 3);
  ASSERT_EQ(gauche.Height(), 5);
  ASSERT_EQ(droite.Width(), 3);
  ASSERT_EQ(droite.Height(), 5);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const TColor c = source.Canvas()->Pixels(x, y);
      EXPECT_EQ(gauche.Canvas()->Pixels(y, 4 - x), c);
      EXPECT_EQ(droite.Canvas()->Pixels(2 - y, x), c);
    }
  // The top-left corner goes to the bottom-left (left) and to the top-right (right).
  EXPECT_EQ(gauche.Canvas()->Pixels(0, 4), source.Canvas()->Pixels(0, 0));
  EXPECT_EQ(droite.Canvas()->Pixels(2, 0), source.Canvas()->Pixels(0, 0));
}

TEST(QuartDeTour, FourRightTurnsAndLeftThenRightGiveTheOriginalBack) {
  TBitmap source = motif(7, 4);
  TBitmap a = source, b;
  for (int k = 0; k < 4; ++k) {
    tourne_droite(a, b);
    a = b;
  }
  EXPECT_TRUE(pareilles(a, source));
  TBitmap g, d;
  tourne_gauche(source, g);
  tourne_droite(g, d);
  EXPECT_TRUE(pareilles(d, source));
  tourne_droite(source, g);
  tourne_gauche(g, d);
  EXPECT_TRUE(pareilles(d, source));
}

TEST(QuartDeTour, ReportsEveryColumnAndTurnsAnEmptyPictureToAnEmptyOne) {
  TBitmap source = motif(6, 2), tournee;
  int dernier = 0, appels = 0;
  tourne_gauche(source, tournee, [&](int n) {
    dernier = n;
    ++appels;
  });
  EXPECT_EQ(appels, 6);
  EXPECT_EQ(dernier, 6);
  TBitmap vide, sortie;
  tourne_droite(vide, sortie);
  EXPECT_TRUE(sortie.Empty());
}

}  // namespace

namespace {

TEST(Redresse, EachOrientationTagLaysThePictureUpright) {
  // Stored 3 x 2; the pixel upright at the top left is the stored one the tag names.
  struct Cas {
    int orientation, w, h, sx, sy;
  };
  const Cas table[] = {{1, 3, 2, 0, 0}, {2, 3, 2, 2, 0}, {3, 3, 2, 2, 1}, {4, 3, 2, 0, 1}, {5, 2, 3, 0, 0},
                       {6, 2, 3, 0, 1}, {7, 2, 3, 2, 1}, {8, 2, 3, 2, 0}, {0, 3, 2, 0, 0}, {9, 3, 2, 0, 0}};
  for (const Cas& c : table) {
    TBitmap source = motif(3, 2);
    TBitmap b = motif(3, 2);
    redresse(b, c.orientation);
    ASSERT_EQ(b.Width(), c.w) << c.orientation;
    ASSERT_EQ(b.Height(), c.h) << c.orientation;
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), source.Canvas()->Pixels(c.sx, c.sy)) << c.orientation;
  }
  // A right turn's tag (6) lays the picture as tourne_droite does.
  TBitmap a = motif(5, 3), d;
  tourne_droite(a, d);
  redresse(a, 6);
  EXPECT_TRUE(pareilles(a, d));
}

}  // namespace
