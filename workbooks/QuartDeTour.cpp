/*
 * Turns a bitmap a quarter left or right by copying its pixels into a second bitmap whose width
 * and height are swapped. Both public functions share one loop and differ only in where a pixel
 * lands.
 */
#include "workbooks/QuartDeTour.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/vcl/Bitmap.h"

namespace ostrel {

namespace {

// Rows are read once each and written through row pointers taken up front.
void tourne(TBitmap& source, TBitmap& tournee, bool gauche, const AvancementTour& avance) {
  // Three bytes per pixel are assumed by the copy below, so both bitmaps are set to 24 bits; this
  // converts the caller's source too.
  source.SetPixelFormat(pf24bit);
  const int w = source.Width();
  const int h = source.Height();
  tournee.SetPixelFormat(pf24bit);
  tournee.SetSize(h, w);
  if (w <= 0 || h <= 0) return;
  std::vector<std::uint8_t*> cible(static_cast<std::size_t>(w));
  for (int y = 0; y < w; ++y) cible[y] = tournee.ScanLine(y);
  std::vector<const std::uint8_t*> rangs(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rangs[y] = source.ScanLine(y);
  for (int x = 0; x < w; ++x) {
    // In a 4 x 3 source, pixel (0, 0) goes to column 0 of row 3 on a left turn, and to column 2 of
    // row 0 on a right turn.
    const int ty = gauche ? w - 1 - x : x;
    std::uint8_t* dst = cible[ty];
    for (int y = 0; y < h; ++y) {
      const int tx = gauche ? y : h - 1 - y;
      std::memcpy(dst + 3 * tx, rangs[y] + 3 * x, 3);
    }
    // Progress counts source columns, from 1 up to the source width.
    if (avance) avance(x + 1);
  }
}

}  // namespace

void tourne_gauche(TBitmap& source, TBitmap& tournee, const AvancementTour& avance) {
  tourne(source, tournee, true, avance);
}

void tourne_droite(TBitmap& source, TBitmap& tournee, const AvancementTour& avance) {
  tourne(source, tournee, false, avance);
}

}  // namespace ostrel
