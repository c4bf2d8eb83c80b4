/*
 * Checks TBitmap through its canvas, its row pointers and TPicture. Many tests start from
 * Numbered, whose pixel values encode their own position, then change one bitmap and read another
 * to see whether pixels leaked between them. The recurring rule is that copies may share rows
 * until someone writes, while a pointer given out by ScanLine must go on addressing the bitmap it
 * came from. Other tests cover change notices, versions, transparency, size limits and resources.
 * Two tests alter state outside any bitmap, the size limit and the screen depth, and set it again
 * before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/vcl/Screen.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Picture.h"

namespace {

// Pixel (x, y) gets red x * 10, green y * 10 and blue 7, so a wrong pixel shows where it came
// from: (2, 1) reads RGB(20, 10, 7). Keep both sides at 26 or less, as index 26 would give 260,
// which does not fit in a byte.
TBitmap Numbered(int w, int h) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.Canvas()->SetPixel(x, y, RGB(x * 10, y * 10, 7));
  return bmp;
}

}  // namespace

TEST(GraphicsBitmap, StartsEmptyAndResizingKeepsTheTopLeft) {
  TBitmap bmp;
  EXPECT_TRUE(bmp.Empty());
  EXPECT_EQ(bmp.Width(), 0);
  EXPECT_EQ(bmp.Height(), 0);
  bmp.SetWidth(3);
  EXPECT_TRUE(bmp.Empty());  // still no height
  bmp.SetHeight(2);
  EXPECT_FALSE(bmp.Empty());
  // No brush colour was chosen here, so the area made by sizing is expected to be white.
  EXPECT_EQ(bmp.Canvas()->Pixels(2, 1), clWhite);

  TBitmap grown = Numbered(3, 2);
  grown.Canvas()->Brush()->SetColor(clBlue);
  grown.SetSize(5, 4);
  EXPECT_EQ(grown.Canvas()->Pixels(2, 1), RGB(20, 10, 7));
  EXPECT_EQ(grown.Canvas()->Pixels(4, 0), clBlue);  // new area: the brush colour
  EXPECT_EQ(grown.Canvas()->Pixels(0, 3), clBlue);
  // Shrinking to 2 x 1 drops row 1, and reading a pixel outside the picture gives clInvalid
  // instead of throwing.
  grown.SetSize(2, 1);
  EXPECT_EQ(grown.Canvas()->Pixels(1, 0), RGB(10, 0, 7));
  EXPECT_EQ(grown.Canvas()->Pixels(0, 1), clInvalid);
  // A negative side is not an error: the bitmap just becomes empty.
  grown.SetSize(-4, 3);
  EXPECT_TRUE(grown.Empty());
}

TEST(GraphicsBitmap, CopiesAreIndependent) {
  TBitmap original = Numbered(4, 4);
  original.SetTransparent(true);
  TBitmap constructed(original);
  TBitmap assigned;
  assigned.Assign(&original);
  TBitmap operatorCopy;
  operatorCopy = original;
  TPicture picture;
  // SetGraphic must take a copy of the pixels too, so the picture joins the three bitmaps in the
  // loop below.
  picture.SetGraphic(&original);

  // The writes go both ways: this one must not reach the four copies, and the blue written to each
  // copy at (2, 2) must not come back to the original.
  original.Canvas()->SetPixel(1, 1, clRed);
  for (TBitmap* copy : {&constructed, &assigned, &operatorCopy, picture.Bitmap()}) {
    EXPECT_EQ(copy->Width(), 4);
    EXPECT_TRUE(copy->Transparent());
    EXPECT_EQ(copy->Canvas()->Pixels(1, 1), RGB(10, 10, 7));
    copy->Canvas()->SetPixel(2, 2, clBlue);
  }
  EXPECT_EQ(original.Canvas()->Pixels(2, 2), RGB(20, 20, 7));
  // The cast gives the null pointer a type, which settles the overload of Assign. Assigning
  // nothing empties the bitmap.
  assigned.Assign(static_cast<const TGraphic*>(nullptr));
  EXPECT_TRUE(assigned.Empty());
}

// A new picture has the brush colour of the moment it was sized, however it is
// read or copied later, and its copies part at the first write of either side.
TEST(GraphicsBitmap, ANewPictureKeepsTheColourItWasSizedWithThroughEveryReadAndCopy) {
  TBitmap fresh;
  fresh.Canvas()->Brush()->SetColor(clYellow);
  fresh.SetSize(3, 2);
  fresh.Canvas()->Brush()->SetColor(clBlue);  // later brush colours do not fill it

  // These copies are taken while the source's brush is already blue, so a copy that filled itself
  // from the current brush would show blue instead of yellow.
  TBitmap constructed(fresh), assigned, shared, swapped;
  assigned.Assign(&fresh);
  shared.Share(fresh);
  TBitmap other = Numbered(3, 2);
  swapped.SetSize(1, 1);
  swapped.Swap(other);  // `other` now holds the 1 x 1 white one
  TBitmap grown(fresh), same(fresh);
  // Growing from 3 to 5 columns with another brush colour has to keep the old yellow in column 2
  // and put blue in column 4. The bitmap `same` grows with the colour it already has, so the whole
  // 4 x 3 area must be yellow.
  grown.Canvas()->Brush()->SetColor(clBlue);
  grown.SetSize(5, 2);
  same.Canvas()->Brush()->SetColor(clYellow);
  same.SetSize(4, 3);
  for (TBitmap* b : {&fresh, &constructed, &assigned, &shared}) {
    EXPECT_EQ(b->Canvas()->Pixels(2, 1), clYellow);
    EXPECT_EQ(b->ConstScanLine(1)[2 * 4], 0);  // B of yellow
  }
  EXPECT_EQ(grown.Canvas()->Pixels(2, 0), clYellow);
  EXPECT_EQ(grown.Canvas()->Pixels(4, 0), clBlue);
  EXPECT_EQ(same.Canvas()->Pixels(3, 2), clYellow);
  EXPECT_EQ(same.Canvas()->Pixels(0, 0), clYellow);
  EXPECT_EQ(other.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(swapped.Canvas()->Pixels(1, 1), RGB(10, 10, 7));

  // Each copy writes at its own place, (0, 0) and (1, 0), so reading both places in `fresh` tells
  // which copy leaked.
  constructed.Canvas()->SetPixel(0, 0, clRed);
  shared.Canvas()->SetPixel(1, 0, clGreen);
  EXPECT_EQ(fresh.Canvas()->Pixels(0, 0), clYellow);
  EXPECT_EQ(fresh.Canvas()->Pixels(1, 0), clYellow);
  EXPECT_EQ(assigned.Canvas()->Pixels(0, 0), clYellow);

  // A fill of the whole picture: its copies keep their pixels, rows handed out see it.
  TBitmap numbered = Numbered(3, 2), kept(numbered);
  numbered.Canvas()->Brush()->SetColor(clRed);
  numbered.Canvas()->FillRect(TRect{0, 0, 3, 2});
  EXPECT_EQ(numbered.Canvas()->Pixels(2, 1), clRed);
  EXPECT_EQ(kept.Canvas()->Pixels(2, 1), RGB(20, 10, 7));
  // The row is taken before the fill, so the fill must write into the existing memory. The
  // rectangle goes beyond the 3 x 2 picture on every side and still counts as covering it all.
  std::uint8_t* row = kept.ScanLine(1);
  kept.Canvas()->Brush()->SetColor(clLime);
  kept.Canvas()->FillRect(TRect{-1, -1, 9, 9});
  EXPECT_EQ(row[1], 0xFF);  // G of lime, through the row handed out
  EXPECT_EQ(kept.Canvas()->Pixels(0, 0), clLime);

  // Saved and read back, at 24 bits too.
  TBitmap trois;
  // The format is set before the size, so the coloured area is made at three bytes a pixel from
  // the start.
  trois.SetPixelFormat(pf24bit);
  trois.Canvas()->Brush()->SetColor(RGB(1, 2, 3));
  trois.SetSize(2, 2);
  std::vector<std::uint8_t> octets;
  trois.SaveToStream(octets);
  TBitmap relu;
  relu.LoadFromStream(octets);
  EXPECT_EQ(relu.Canvas()->Pixels(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(trois.ConstScanLine(0)[0], 3);  // B, G, R
}

// A copy shares the rows until a write, but never rows handed out by ScanLine:
// writes through those pointers stay the original's, before and after a copy.
TEST(GraphicsBitmap, RowsHandedOutStayTheOriginalsWhenItIsCopied) {
  // Each pass takes one way of copying: constructor, Assign, then TPicture. Everything is built
  // anew because the writes spoil the original.
  for (int kind = 0; kind < 3; ++kind) {
    TBitmap original = Numbered(4, 3);
    std::uint8_t* row = original.ScanLine(1);
    TBitmap constructed(original);
    TBitmap assigned;
    assigned.Assign(&original);
    TPicture picture;
    picture.SetGraphic(&original);
    const TBitmap* copy = kind == 0 ? &constructed : kind == 1 ? &assigned : picture.Bitmap();
    row[0] = 0x11;
    // This canvas write falls between two writes through `row`. If it moved the original to new
    // memory because copies exist, the 0x22 written next would land in rows the original no longer
    // uses.
    original.Canvas()->SetPixel(3, 2, clBlue);
    row[1] = 0x22;
    EXPECT_EQ(original.ConstScanLine(1)[0], 0x11) << kind;
    EXPECT_EQ(original.ConstScanLine(1)[1], 0x22) << kind;
    // Pixel (0, 1) of the numbered picture is RGB(0, 10, 7), so an untouched copy still starts its
    // row with blue 7 and green 10.
    EXPECT_EQ(copy->ConstScanLine(1)[0], 7) << kind;
    EXPECT_EQ(copy->ConstScanLine(1)[1], 10) << kind;
    // The pointer to the copy is const, so its pixels are read through a fresh mutable bitmap.
    TBitmap check(*copy);
    EXPECT_EQ(check.Canvas()->Pixels(3, 2), RGB(30, 20, 7)) << kind;
  }
}

TEST(GraphicsBitmap, ScanLinesAreBgrRowsSharedWithPixels) {
  TBitmap bmp = Numbered(5, 3);
  // A bitmap keeps four bytes a pixel, the rows Qt draws as they are.
  EXPECT_EQ(bmp.PixelFormat(), pfDevice);
  // At four bytes a pixel, pixel x starts at byte x * 4. Pixel (2, 1) therefore has blue at 8, red
  // at 10 and 0xFF in the fourth byte.
  EXPECT_EQ(bmp.ScanLine(1)[4 * 2 + 0], 7);
  EXPECT_EQ(bmp.ScanLine(1)[4 * 2 + 2], 20);
  EXPECT_EQ(bmp.ScanLine(1)[4 * 2 + 3], 0xFF);
  // At pf24bit, three.
  bmp.SetPixelFormat(pf24bit);
  // The row is fetched again after the format change, since the step is now three bytes and pixel
  // 2 starts at byte 6.
  std::uint8_t* row = bmp.ScanLine(1);
  EXPECT_EQ(row[3 * 2 + 0], 7);   // blue
  EXPECT_EQ(row[3 * 2 + 1], 10);  // green
  EXPECT_EQ(row[3 * 2 + 2], 20);  // red
  row[0] = 0xFF, row[1] = 0x00, row[2] = 0x00;
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 1), clBlue);

  // The pointer stays put while the picture is drawn on.
  bmp.Canvas()->Brush()->SetColor(clRed);
  bmp.Canvas()->FillRect(Rect(0, 0, 5, 3));
  EXPECT_EQ(bmp.ScanLine(1), row);
  EXPECT_EQ(row[2], 0xFF);
  // The fill left (1, 1) red, that is 0, 0, 255 in its bytes 3 to 5. Adding full blue makes
  // fuchsia.
  row[3] = 0xFF;  // blue byte of (1, 1)
  EXPECT_EQ(bmp.Canvas()->Pixels(1, 1), clFuchsia);

  EXPECT_THROW(bmp.ScanLine(3), EInvalidGraphic);
  EXPECT_THROW(bmp.ScanLine(-1), EInvalidGraphic);
  EXPECT_THROW(TBitmap().ScanLine(0), EInvalidGraphic);

  // 32-bit pictures keep four bytes a pixel.
  bmp.SetPixelFormat(pf32bit);
  // Going to 32 bits keeps the colours: (1, 1) is still fuchsia, with red and blue both full.
  EXPECT_EQ(bmp.ScanLine(1)[4 * 1 + 2], 0xFF);
  EXPECT_EQ(bmp.ScanLine(1)[4 * 1 + 0], 0xFF);
  bmp.ScanLine(2)[4 * 4 + 1] = 0xFF;
  EXPECT_EQ(bmp.Canvas()->Pixels(4, 2), clYellow);
}

TEST(GraphicsBitmap, TransparentColourIsTheBottomLeftPixelUntilOneIsSet) {
  TBitmap bmp = Numbered(3, 3);
  EXPECT_EQ(bmp.TransparentMode(), tmAuto);
  // In tmAuto the colour is read from pixel (0, Height - 1) at each call, so drawing on that pixel
  // changes the answer.
  EXPECT_EQ(bmp.TransparentColor(), RGB(0, 20, 7));
  bmp.Canvas()->SetPixel(0, 2, clLime);
  EXPECT_EQ(bmp.TransparentColor(), clLime);
  // Setting a colour also switches the mode to tmFixed. Going back to tmAuto reads the corner
  // pixel again, hence lime and not fuchsia.
  bmp.SetTransparentColor(clFuchsia);
  EXPECT_EQ(bmp.TransparentMode(), tmFixed);
  EXPECT_EQ(bmp.TransparentColor(), clFuchsia);
  bmp.SetTransparentMode(tmAuto);
  EXPECT_EQ(bmp.TransparentColor(), clLime);
}

TEST(GraphicsBitmap, SizesOverTheLimitAreRefused) {
  SetMaxPictureSize(100, 50);
  TBitmap bmp;
  // The limits are inclusive and apply to each side alone: 101 x 10 and 10 x 51 fail, 100 x 50
  // passes. A refused size leaves the bitmap as it was.
  EXPECT_THROW(bmp.SetSize(101, 10), EInvalidGraphic);
  EXPECT_THROW(bmp.SetSize(10, 51), EInvalidGraphic);
  EXPECT_TRUE(bmp.Empty());
  EXPECT_NO_THROW(bmp.SetSize(100, 50));
  // The limit does not belong to the bitmap and outlives this test, so it is raised again for
  // whatever runs next. The checks above are EXPECT, which lets a failing run still get here.
  SetMaxPictureSize(10000, 10000);
}

TEST(GraphicsBitmap, CanvasChangesReachThePicture) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  picture.Bitmap()->SetSize(4, 4);
  const int afterSize = changes;
  // Counts are only compared as greater, because one operation may notify more than once.
  EXPECT_GT(afterSize, 0);
  picture.Bitmap()->Canvas()->SetPixel(1, 1, clRed);
  EXPECT_GT(changes, afterSize);
  const int afterPixel = changes;
  // Asking for a writable row counts as a change by itself, as later writes through the pointer
  // cannot be noticed.
  picture.Bitmap()->ScanLine(0);
  EXPECT_GT(changes, afterPixel);
}

TEST(GraphicsBitmap, SwapHandsThePixelsOverWithoutCopying) {
  TBitmap a = Numbered(5, 3);
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(2, 2);
  const std::uint8_t* pixels = a.ScanLine(0);
  a.Swap(b);
  EXPECT_EQ(b.Width(), 5);
  // The same address on the other side proves that the rows moved over and were not copied. The
  // format travels with them.
  EXPECT_EQ(b.ScanLine(0), pixels);
  EXPECT_EQ(b.PixelFormat(), pfDevice);
  EXPECT_EQ(a.Width(), 2);
  EXPECT_EQ(a.PixelFormat(), pf24bit);
}

TEST(GraphicsBitmap, SharedPixelsPartAtTheFirstWriteOfEitherSide) {
  for (const bool writeTheCopy : {false, true}) {
    TBitmap photo = Numbered(4, 3);
    photo.SetTransparentColor(clRed);
    TBitmap snapshot;
    // The snapshot starts at another format so that Share is seen to replace it with the photo's.
    snapshot.SetPixelFormat(pf24bit);
    snapshot.Share(photo);
    EXPECT_EQ(snapshot.Width(), 4);
    EXPECT_EQ(snapshot.PixelFormat(), pfDevice);
    EXPECT_EQ(snapshot.TransparentColor(), clRed);
    EXPECT_EQ(snapshot.Canvas()->Pixels(3, 2), RGB(30, 20, 7));
    TBitmap& written = writeTheCopy ? snapshot : photo;
    const TBitmap& kept = writeTheCopy ? photo : snapshot;
    // One side is written in three ways, each at its own place: a pixel at (3, 2), a fill over (0,
    // 0) and (1, 0), and a raw byte of (0, 1). The other side is then checked at all three.
    written.Canvas()->SetPixel(3, 2, clBlue);
    written.Canvas()->Brush()->SetColor(clLime);
    written.Canvas()->FillRect(Rect(0, 0, 2, 1));
    written.ScanLine(1)[0] = 0x11;
    EXPECT_EQ(written.Canvas()->Pixels(3, 2), clBlue);
    EXPECT_EQ(written.Canvas()->Pixels(0, 0), clLime);
    TBitmap check(kept);
    EXPECT_EQ(check.Canvas()->Pixels(3, 2), RGB(30, 20, 7)) << writeTheCopy;
    EXPECT_EQ(check.Canvas()->Pixels(0, 0), RGB(0, 0, 7)) << writeTheCopy;
    EXPECT_EQ(check.Canvas()->Pixels(0, 1), RGB(0, 10, 7)) << writeTheCopy;
  }
}

TEST(GraphicsBitmap, AReadOnlyScanLineTellsNoChangeAndLeavesACopyAlone) {
  const TBitmap numerotee = Numbered(5, 3);
  TPicture picture;
  picture.SetBitmap(&numerotee);
  int changes = 0;
  // The handler is attached after SetBitmap, so the count holds only what reading causes, which
  // must be nothing.
  picture.OnChange = [&](TObject*) { ++changes; };
  const TBitmap* lue = picture.Bitmap();
  const std::uint8_t* ligne = lue->ConstScanLine(2);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ligne[0], 7);           // blue
  EXPECT_EQ(ligne[3 * 4 + 2], 30);  // red of (3, 2)
  EXPECT_THROW(lue->ConstScanLine(3), EInvalidGraphic);
  EXPECT_THROW(TBitmap().ConstScanLine(0), EInvalidGraphic);
}

TEST(GraphicsBitmap, CopyFromWritesIntoTheSamePixelsWhenTheSizeAndFormatMatch) {
  struct Cas {
    int w, h;
    TPixelFormat format;
    bool memes_pixels;
  };
  // Only the first case matches the source in both size and format, so only there must the row
  // address stay. The second differs in width, the third in format.
  for (const Cas& c : {Cas{5, 3, pfDevice, true}, Cas{4, 3, pfDevice, false}, Cas{5, 3, pf24bit, false}}) {
    TBitmap source = Numbered(5, 3);
    source.SetTransparent(true);
    TBitmap cible;
    cible.SetPixelFormat(c.format);
    cible.SetSize(c.w, c.h);
    // A fixed colour on the target shows later that CopyFrom brings over the transparency settings
    // too, as the mode must end as tmAuto.
    cible.SetTransparentColor(clRed);
    const std::uint8_t* avant = cible.ConstScanLine(0);
    int changes = 0;
    cible.OnChange = [&](TObject*) { ++changes; };
    cible.CopyFrom(source);
    EXPECT_EQ(cible.ConstScanLine(0) == avant, c.memes_pixels) << c.w << " " << c.format;
    EXPECT_GT(changes, 0);
    EXPECT_EQ(cible.Width(), 5);
    EXPECT_EQ(cible.PixelFormat(), pfDevice);
    EXPECT_TRUE(cible.Transparent());
    EXPECT_EQ(cible.TransparentMode(), tmAuto);
    EXPECT_EQ(cible.Canvas()->Pixels(4, 2), RGB(40, 20, 7));
    source.Canvas()->SetPixel(4, 2, clBlue);  // the copy stays apart
    EXPECT_EQ(cible.Canvas()->Pixels(4, 2), RGB(40, 20, 7));
  }
}

// A picture's version tells whether it is as it was: every change gives a new one,
// never one an earlier state of any picture had; reading keeps it.
TEST(GraphicsBitmap, EveryChangeGivesANewVersionAndReadingKeepsIt) {
  TBitmap a, b;
  EXPECT_NE(a.Version(), b.Version());
  std::vector<std::uint64_t> vues{a.Version(), b.Version()};
  // Compares a version with every one recorded so far, then records it, so a number that comes
  // back later is caught as well.
  auto nouvelle = [&](const TBitmap& x) {
    for (std::uint64_t v : vues) EXPECT_NE(x.Version(), v);
    vues.push_back(x.Version());
  };
  a.SetSize(4, 3);
  nouvelle(a);
  a.Canvas()->SetPixel(1, 1, clRed);
  nouvelle(a);
  a.ScanLine(2);
  nouvelle(a);
  a.SetTransparent(true);
  nouvelle(a);
  const std::uint64_t lue = a.Version();
  (void)a.ConstScanLine(1);
  (void)a.Canvas()->Pixels(1, 1);
  (void)a.TransparentColor();
  EXPECT_EQ(a.Version(), lue);
  b.SetSize(4, 3);
  // A swap counts as a change for both sides. Merely exchanging the two numbers would fail, since
  // b would then show a version already recorded for a.
  a.Swap(b);
  nouvelle(a);
  nouvelle(b);
}

TEST(GraphicsBitmap, StampsComeFromTheProgramsResources) {
  TBitmap b;
  b.LoadFromResourceName(nullptr, "GOUTE_G");
  EXPECT_EQ(b.Width(), 32);
  EXPECT_EQ(b.Height(), 32);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(b.Canvas()->Pixels(16, 16), clBlack);
  b.LoadFromResourceName(nullptr, "pointc");
  EXPECT_EQ(b.Width(), 16);
  // An unknown name throws and leaves the earlier stamp in place, still 16 wide.
  EXPECT_THROW(b.LoadFromResourceName(nullptr, "AUCUNE"), EResNotFound);
  EXPECT_EQ(b.Width(), 16);
}

TEST(GraphicsBitmap, TheScreenDepthCanBeSetForTests) {
  EXPECT_GE(Screen->ColorDepth(), 16);
  Screen->SetColorDepthForTests(8);
  EXPECT_EQ(Screen->ColorDepth(), 8);
  // Zero lifts the forced depth, so the screen reports at least 16 again.
  Screen->SetColorDepthForTests(0);
  EXPECT_GE(Screen->ColorDepth(), 16);
}
