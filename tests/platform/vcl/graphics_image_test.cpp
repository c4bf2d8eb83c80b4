/*
 * Checks how a TImage control holds, sizes, places and paints its picture. Tests give the control
 * bounds, put a graphic in through Picture or have Canvas create one, and then read the control's
 * size, the rectangle from DestRect, or the pixels PaintTo leaves on another bitmap. The
 * transparency flag belongs to the control, which passes it on to the graphic it holds.
 */
#include <gtest/gtest.h>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/JpegImage.h"

namespace {

// The right and bottom of FillRect are left out, so (0, 0, w, h) covers the bitmap exactly.
TBitmap Filled(int w, int h, TColor c) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  bmp.Canvas()->Brush()->SetColor(c);
  bmp.Canvas()->FillRect(Rect(0, 0, w, h));
  return bmp;
}

}  // namespace

TEST(GraphicsImage, CanvasOfAnEmptyImageIsABitmapOfTheControlsSize) {
  TImage image(nullptr);
  image.SetBounds(10, 10, 170, 250);
  // Asking for the canvas is what creates the bitmap, at the control's size of that moment, so the
  // bounds have to be set first.
  TCanvas* canvas = image.Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(image.Picture()->Width(), 170);
  EXPECT_EQ(image.Picture()->Height(), 250);
  EXPECT_EQ(canvas, image.Picture()->Bitmap()->Canvas());
  canvas->SetPixel(3, 4, clRed);
  EXPECT_EQ(image.Picture()->Bitmap()->Canvas()->Pixels(3, 4), clRed);

  TImage jpegImage(nullptr);
  TJPEGImage jpg;
  const TBitmap source = Filled(8, 8, clBlue);
  jpg.Assign(&source);
  jpegImage.Picture()->SetGraphic(&jpg);
  // A JPEG picture cannot be drawn on. The call throws instead of swapping the picture for an
  // empty bitmap.
  EXPECT_THROW(jpegImage.Canvas(), EInvalidGraphic);
}

TEST(GraphicsImage, AutoSizeFollowsThePicture) {
  TImage image(nullptr);
  image.SetBounds(5, 6, 100, 100);
  image.SetAutoSize(true);
  const TBitmap pic = Filled(40, 30, clRed);
  image.Picture()->SetGraphic(&pic);
  EXPECT_EQ(image.Width(), 40);
  EXPECT_EQ(image.Height(), 30);
  EXPECT_EQ(image.Left(), 5);
  // Resizing the held bitmap in place, with no new SetGraphic, must also reach the control.
  image.Picture()->Bitmap()->SetSize(60, 20);
  EXPECT_EQ(image.Width(), 60);
  EXPECT_EQ(image.Height(), 20);
}

TEST(GraphicsImage, PlacesThePictureByStretchCentreAndProportion) {
  struct Case {
    const char* name;
    int pw, ph;
    bool stretch, center, proportional;
    TRect expected;
  };
  // In proportion, the smaller ratio decides. For 40 x 20 in 100 x 80 the ratios are 2.5 and 4,
  // giving 100 x 50; for 20 x 40 they are 5 and 2, giving 40 x 80, centred at (100 - 40) / 2 = 30.
  // Without stretch a picture is only ever reduced: 200 x 50 becomes 100 x 25, while 40 x 20 keeps
  // its size.
  const Case cases[] = {
      {"as it is", 40, 20, false, false, false, Rect(0, 0, 40, 20)},
      {"stretched", 40, 20, true, false, false, Rect(0, 0, 100, 80)},
      {"centred", 40, 20, false, true, false, Rect(30, 30, 70, 50)},
      {"stretched in proportion", 40, 20, true, false, true, Rect(0, 0, 100, 50)},
      {"tall, in proportion, centred", 20, 40, true, true, true, Rect(30, 0, 70, 80)},
      {"small, in proportion only", 40, 20, false, false, true, Rect(0, 0, 40, 20)},
      {"large, in proportion only", 200, 50, false, false, true, Rect(0, 0, 100, 25)},
  };
  for (const Case& c : cases) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 100, 80);
    const TBitmap pic = Filled(c.pw, c.ph, clRed);
    image.Picture()->SetGraphic(&pic);
    image.SetStretch(c.stretch);
    image.SetCenter(c.center);
    image.SetProportional(c.proportional);
    const TRect r = image.DestRect();
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
              (std::vector<int>{c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom}))
        << c.name;
  }
}

TEST(GraphicsImage, PaintsThePictureAsShownAndTransparencyIsTheImages) {
  TImage image(nullptr);
  image.SetBounds(0, 0, 4, 4);
  image.SetStretch(true);
  TBitmap pic;
  pic.SetSize(2, 2);
  pic.Canvas()->SetPixel(0, 0, clRed);
  pic.Canvas()->SetPixel(1, 0, clBlue);
  pic.Canvas()->SetPixel(0, 1, clLime);  // bottom-left: the transparent colour
  pic.Canvas()->SetPixel(1, 1, clBlue);
  pic.SetTransparent(true);
  image.Picture()->SetGraphic(&pic);
  // The image's own flag (off) is handed to its picture.
  EXPECT_FALSE(image.Picture()->Graphic()->Transparent());

  TBitmap screen = Filled(4, 4, clWhite);
  image.PaintTo(screen.Canvas(), 0, 0);
  // Stretched from 2 x 2 to 4 x 4, each picture pixel covers a 2 x 2 block, so the four corners of
  // the screen show the four pixels.
  EXPECT_EQ(screen.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(screen.Canvas()->Pixels(3, 0), clBlue);
  EXPECT_EQ(screen.Canvas()->Pixels(0, 3), clLime);

  image.SetTransparent(true);
  EXPECT_TRUE(image.Picture()->Graphic()->Transparent());
  // The screen has to be white again, or the lime of the first painting would still stand where
  // the transparent block is now skipped.
  screen = Filled(4, 4, clWhite);
  image.PaintTo(screen.Canvas(), 0, 0);
  EXPECT_EQ(screen.Canvas()->Pixels(0, 3), clWhite);
  EXPECT_EQ(screen.Canvas()->Pixels(3, 3), clBlue);

  // Drawing on the picture keeps it transparent: the flag is the image's.
  image.Picture()->Bitmap()->Canvas()->SetPixel(0, 0, clBlue);
  EXPECT_TRUE(image.Picture()->Graphic()->Transparent());
}
