// The layer's clipboard on the offscreen platform: pictures in and out, sizes from
// headers, the size limit.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"

namespace {

// Puts pictures on the clipboard, as bitmaps, as a JPEG picture or as encoded bytes, then reads
// back their size and pixels. The clipboard is shared by the whole process, so each test places
// its own picture before reading. AssignTo takes the largest width and height accepted and leaves
// its target alone when it throws.
TBitmap carre(int w, int h, TColor c) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(c);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  return b;
}

TEST(ClipboardTest, APictureGoesOnAndComesBack) {
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  TBitmap b = carre(12, 7, RGB(10, 200, 30));
  Clipboard()->Assign(&b);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_DIB));
  EXPECT_FALSE(Clipboard()->HasFormat(1));  // text
  int w = 0, h = 0;
  ASSERT_TRUE(Clipboard()->PictureSize(w, h));
  EXPECT_EQ(w, 12);
  EXPECT_EQ(h, 7);
  TBitmap lu;
  Clipboard()->AssignTo(&lu, 100, 100);
  EXPECT_EQ(lu.Width(), 12);
  // The last pixel of a 12 x 7 picture, so a short copy would show.
  EXPECT_EQ(lu.Canvas()->Pixels(11, 6), RGB(10, 200, 30));
}

TEST(ClipboardTest, AJpegPictureGoesAsItsPixels) {
  TBitmap b = carre(16, 16, RGB(250, 250, 250));
  TJPEGImage j;
  j.Assign(&b);
  TPicture p;
  p.SetGraphic(&j);
  Clipboard()->Assign(&p);
  int w = 0, h = 0;
  ASSERT_TRUE(Clipboard()->PictureSize(w, h));
  EXPECT_EQ(w, 16);
}

TEST(ClipboardTest, ThePictureBeyondTheLimitIsRefusedAndTheBitmapKept) {
  TBitmap b = carre(50, 20, RGB(1, 2, 3));
  Clipboard()->Assign(&b);
  TBitmap garde = carre(3, 3, RGB(9, 9, 9));
  // One pixel too narrow, then one too low: either side alone is enough to refuse the 50 x 20
  // picture. The limit itself is accepted, as the last call shows.
  EXPECT_THROW(Clipboard()->AssignTo(&garde, 49, 100), EInvalidGraphic);
  EXPECT_THROW(Clipboard()->AssignTo(&garde, 100, 19), EInvalidGraphic);
  EXPECT_EQ(garde.Width(), 3);
  EXPECT_NO_THROW(Clipboard()->AssignTo(&garde, 50, 20));
  EXPECT_EQ(garde.Width(), 50);
}

TEST(ClipboardTest, EncodedDataIsSizedFromItsHeaderAndDamagedDataRefused) {
  TBitmap b = carre(33, 22, RGB(0, 0, 255));
  std::vector<std::uint8_t> octets;
  b.SaveToStream(octets);
  Clipboard()->SetEncodedPicture(octets, "image/bmp");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  int w = 0, h = 0;
  ASSERT_TRUE(Clipboard()->PictureSize(w, h));
  EXPECT_EQ(w, 33);
  EXPECT_EQ(h, 22);
  TBitmap lu;
  Clipboard()->AssignTo(&lu, 1000, 1000);
  EXPECT_EQ(lu.Canvas()->Pixels(1, 1), RGB(0, 0, 255));

  // Bytes that are no picture: asking for the size gives false, whereas fetching the picture
  // throws and leaves the 33-wide bitmap in place.
  Clipboard()->SetEncodedPicture({'n', 'o', 'p', 'e'}, "image/png");
  EXPECT_FALSE(Clipboard()->PictureSize(w, h));
  EXPECT_THROW(Clipboard()->AssignTo(&lu, 1000, 1000), EInvalidGraphic);
  EXPECT_EQ(lu.Width(), 33);
}

}  // namespace
