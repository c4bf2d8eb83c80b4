// Drawing photos into thumbnails: the decoding scale and the picture drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/JpegImage.h"
#include "tests/workbooks/PhotoOrientee.h"
#include "workbooks/Vignette.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// A scale is accepted only if both sides, rounded up, still reach 200 x 343. 1593 x 2737 at 8
// gives 200 x 343 and just passes; one column less gives 199 and one row less gives 342, so both
// fall back to 4. The other pairs test the limits of 4 and 2 in the same way, and a photo smaller
// than the thumbnail stays at 1.
TEST(EchelleVignette, TheSmallestScaleThatStillCoversTheThumbnail) {
  struct Cas {
    int l, h, echelle;
  };
  // The decoder rounds a scaled size up: 1593 / 8 gives 200 columns.
  const Cas table[] = {{4000, 3000, 8}, {1593, 2737, 8}, {1592, 2737, 4}, {1593, 2736, 4},
                       {797, 1369, 4},  {796, 1369, 2},  {399, 685, 2},   {398, 685, 1},
                       {200, 343, 1},   {100, 100, 1}};
  for (const Cas& c : table) EXPECT_EQ(echelle_vignette(c.l, c.h, 200, 343), c.echelle) << c.l << "x" << c.h;
}

class DessinePhoto : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/ostrel-vignette-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    dossier = modele;
  }
  void TearDown() override { fs::remove_all(dossier); }
  // Gives a bitmap filled with one colour. Its brush keeps that colour, so a test that draws more
  // on it sets the brush again first.
  static TBitmap uni(int w, int h, TColor c) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
  }
  fs::path dossier;
};

TEST_F(DessinePhoto, DrawsJpegAndBmpPhotosAndLeavesOthersWhite) {
  // Large enough for the strongest reduction: at 8 it still gives 225 x 363, which covers the 200
  // x 343 rectangle used below.
  TBitmap bleu = uni(1800, 2900, clBlue);
  TJPEGImage j;
  j.Assign(&bleu);
  j.SaveToFile((dossier / "grande.JPG").string());
  TBitmap vert = uni(40, 30, clLime);
  vert.SaveToFile((dossier / "petite.bmp").string());
  std::ofstream(dossier / "dessin.gif") << "GIF89a";
  // The extension is right but the content is not, so the failure has to come from the decoder and
  // not from the name.
  std::ofstream(dossier / "abimee.jpg") << "not a jpeg";

  // Each call starts from a fresh white bitmap, so a white centre after a failure shows that
  // nothing was drawn. The target rectangle is larger than the bitmap, and the pixel read is the
  // bitmap's centre, not the rectangle's.
  const auto dessine = [&](const char* nom, TColor& centre) {
    TBitmap v = uni(170, 250, clWhite);
    const bool ok = dessine_photo(v.Canvas(), Rect(0, 0, 200, 343), (dossier / nom).string());
    centre = v.Canvas()->Pixels(85, 125);
    return ok;
  };
  TColor c = 0;
  EXPECT_TRUE(dessine("grande.JPG", c));
  // JPEG is lossy, so its colours are compared with margins; the BMP below must give its colour
  // exactly.
  EXPECT_LT(GetRValue(c), 40);
  EXPECT_GT(GetBValue(c), 200);
  EXPECT_TRUE(dessine("petite.bmp", c));
  EXPECT_EQ(c, clLime);
  EXPECT_FALSE(dessine("dessin.gif", c));
  EXPECT_EQ(c, clWhite);
  EXPECT_FALSE(dessine("abimee.jpg", c));
  EXPECT_EQ(c, clWhite);
  EXPECT_FALSE(dessine("absente.jpg", c));
}

}  // namespace

namespace {

using ostrel_test::ecrit_jpeg;

// The margins absorb the small colour shifts that JPEG coding and scaling bring, while the grey
// 128 of the test photo is neither white nor dark.
bool blanc(TColor c) { return GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235; }
bool sombre(TColor c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; }

// The tighter side decides the scale. 400 x 200 takes the full width of 170, so its height is 85
// and its top is (250 - 85) / 2 = 82, rounded down. 100 x 200 takes the full height, so it is 125
// wide and starts at 22. Small photos are enlarged, and 3000 x 10, whose height would be 0.57,
// still gets one row.
TEST(RectangleAjuste, KeepsTheProportionsAndCentres) {
  struct Cas {
    int l, h;
    TRect attendu;
  };
  const Cas table[] = {{300, 300, Rect(0, 40, 170, 210)},  {400, 200, Rect(0, 82, 170, 167)},
                       {100, 200, Rect(22, 0, 147, 250)},  {170, 250, Rect(0, 0, 170, 250)},
                       {17, 25, Rect(0, 0, 170, 250)},     {3000, 10, Rect(0, 124, 170, 125)}};
  for (const Cas& c : table) {
    const TRect r = rectangle_ajuste(c.l, c.h, Rect(0, 0, 170, 250));
    EXPECT_EQ(r.Left, c.attendu.Left) << c.l << "x" << c.h;
    EXPECT_EQ(r.Top, c.attendu.Top) << c.l << "x" << c.h;
    EXPECT_EQ(r.Right, c.attendu.Right) << c.l << "x" << c.h;
    EXPECT_EQ(r.Bottom, c.attendu.Bottom) << c.l << "x" << c.h;
  }
}

TEST_F(DessinePhoto, ACircleStaysACircleCentredBetweenWhiteBands) {
  // A wide photo: grey ground, a black circle as high as the photo in its middle.
  TBitmap photo = uni(400, 200, RGB(128, 128, 128));
  // An ellipse is filled with the brush and outlined with the pen, so both have to be black.
  photo.Canvas()->Brush()->SetColor(clBlack);
  photo.Canvas()->Pen()->SetColor(clBlack);
  photo.Canvas()->Ellipse(100, 0, 300, 200);
  ecrit_jpeg(dossier / "cercle.jpg", photo);

  TBitmap v = uni(170, 250, clWhite);
  ASSERT_TRUE(dessine_photo(v.Canvas(), Rect(0, 0, 170, 250), (dossier / "cercle.jpg").string()));
  TCanvas* c = v.Canvas();
  // White bands above and below the 170 x 85 photo, none beside it.
  EXPECT_TRUE(blanc(c->Pixels(85, 40)));
  EXPECT_TRUE(blanc(c->Pixels(85, 210)));
  // The grey ground must reach both side edges, since the wide photo fills the whole width.
  EXPECT_FALSE(blanc(c->Pixels(2, 125)));
  EXPECT_FALSE(blanc(c->Pixels(167, 125)));
  // The circle is as wide as it is high, and centred.
  int gauche = -1, droite = -1, haut = -1, bas = -1;
  // The first and last dark pixels of the middle row and middle column give the circle's extent. A
  // value left at -1 means no dark pixel was met, and the assertions below stop there.
  for (int x = 0; x < 170; ++x)
    if (sombre(c->Pixels(x, 125))) {
      if (gauche < 0) gauche = x;
      droite = x;
    }
  for (int y = 0; y < 250; ++y)
    if (sombre(c->Pixels(85, y))) {
      if (haut < 0) haut = y;
      bas = y;
    }
  ASSERT_GE(gauche, 0);
  ASSERT_GE(haut, 0);
  // The circle is as high as the photo, so it should measure about 85 pixels each way; the
  // tolerances allow for softened edges.
  EXPECT_NEAR(droite - gauche, bas - haut, 4);
  EXPECT_NEAR((gauche + droite) / 2, 85, 2);
  EXPECT_NEAR((haut + bas) / 2, 125, 2);
  EXPECT_NEAR(bas - haut, 85, 4);
}

TEST_F(DessinePhoto, APhotoTakenTurnedIsShownUpright) {
  // Stored wide, red above blue; the tag says it is seen after a right turn:
  // upright it is tall, blue on the left and red on the right.
  TBitmap photo = uni(200, 100, clRed);
  photo.Canvas()->Brush()->SetColor(clBlue);
  photo.Canvas()->FillRect(Rect(0, 50, 200, 100));
  for (int orientation : {6, 0}) {
    const fs::path p = dossier / ("tournee" + std::to_string(orientation) + ".jpg");
    ecrit_jpeg(p, photo, orientation);
    TBitmap v = uni(170, 250, clWhite);
    ASSERT_TRUE(dessine_photo(v.Canvas(), Rect(0, 0, 170, 250), p.string()));
    // Turned, the photo is 100 x 200 and covers columns 22 to 147, so columns 50 and 120 fall on
    // either side of its middle. Unturned, it covers rows 82 to 167, and rows 100 and 150 below
    // fall in its red and blue halves.
    const TColor gauche = v.Canvas()->Pixels(50, 125), droite = v.Canvas()->Pixels(120, 125);
    if (orientation == 6) {
      EXPECT_GT(GetBValue(gauche), 200);
      EXPECT_GT(GetRValue(droite), 200);
      EXPECT_LT(GetRValue(gauche), 60);
      EXPECT_FALSE(blanc(v.Canvas()->Pixels(85, 5)));  // tall: it reaches the top
      EXPECT_TRUE(blanc(v.Canvas()->Pixels(5, 125)));  // with bands beside it
    } else {
      EXPECT_TRUE(blanc(v.Canvas()->Pixels(85, 5)));   // wide: bands above and below
      EXPECT_GT(GetRValue(v.Canvas()->Pixels(85, 100)), 200);
      EXPECT_GT(GetBValue(v.Canvas()->Pixels(85, 150)), 200);
    }
  }
}

}  // namespace
