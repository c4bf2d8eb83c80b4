// Drawing photos into thumbnails: the decoding scale and the picture drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/JpegImage.h"
#include "workbooks/Vignette.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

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
  TBitmap bleu = uni(1800, 2900, clBlue);
  TJPEGImage j;
  j.Assign(&bleu);
  j.SaveToFile((dossier / "grande.JPG").string());
  TBitmap vert = uni(40, 30, clLime);
  vert.SaveToFile((dossier / "petite.bmp").string());
  std::ofstream(dossier / "dessin.gif") << "GIF89a";
  std::ofstream(dossier / "abimee.jpg") << "not a jpeg";

  const auto dessine = [&](const char* nom, TColor& centre) {
    TBitmap v = uni(170, 250, clWhite);
    const bool ok = dessine_photo(v.Canvas(), Rect(0, 0, 200, 343), (dossier / nom).string());
    centre = v.Canvas()->Pixels(85, 125);
    return ok;
  };
  TColor c = 0;
  EXPECT_TRUE(dessine("grande.JPG", c));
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
