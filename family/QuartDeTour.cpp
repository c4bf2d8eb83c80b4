/*
 * Turns and mirrors bitmaps by copying each pixel to its computed place, and hands JPEG files to
 * the jpeg library for turning on disk. The two quarter turns share one routine and write into a
 * second bitmap, while redresse replaces the picture it is given. Loading through charge_droite
 * goes by lit_photo, which calls back into redresse when the file carries an orientation from 2 to
 * 8.
 */
#include "family/QuartDeTour.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "family/LecturePhoto.h"
#include "platform/jpeg/Transform.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Picture.h"

namespace ostrel {

namespace {

// Rows are read once each and written through row pointers taken up front.
void tourne(TBitmap& source, TBitmap& tournee, bool gauche, const AvancementTour& avance) {
  // Both bitmaps must be 24-bit, as the copy below moves 3 bytes per pixel. They must also be two
  // different objects, since tournee is resized before the source is read.
  source.SetPixelFormat(pf24bit);
  const int w = source.Width();
  const int h = source.Height();
  tournee.SetPixelFormat(pf24bit);
  tournee.SetSize(h, w);
  if (w <= 0 || h <= 0) return;
  // The turned picture has w rows, one for each source column.
  std::vector<std::uint8_t*> cible(static_cast<std::size_t>(w));
  for (int y = 0; y < w; ++y) cible[y] = tournee.ScanLine(y);
  std::vector<const std::uint8_t*> rangs(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rangs[y] = source.ScanLine(y);
  for (int x = 0; x < w; ++x) {
    // With a 4 x 3 source, pixel (1, 2) goes left to column 2, row 4 - 1 - 1 = 2, and right to
    // column 3 - 1 - 2 = 0, row 1.
    const int ty = gauche ? w - 1 - x : x;
    std::uint8_t* dst = cible[ty];
    for (int y = 0; y < h; ++y) {
      const int tx = gauche ? y : h - 1 - y;
      std::memcpy(dst + 3 * tx, rangs[y] + 3 * x, 3);
    }
    if (avance) avance(x + 1);
  }
}

}  // namespace

void tourne_fichier_jpeg(const std::string& chemin, bool gauche) {
  const auto r = jpeg::TurnFile(chemin, gauche ? jpeg::QuarterTurn::Left : jpeg::QuarterTurn::Right);
  // The library reports failure in its result, which becomes an exception here.
  if (!r) throw std::runtime_error(r.error);
}

void redresse(TBitmap& image, int orientation) {
  if (orientation < 2 || orientation > 8) return;
  image.SetPixelFormat(pf24bit);
  const int w = image.Width();
  const int h = image.Height();
  if (w <= 0 || h <= 0) return;
  // Orientations 5 to 8 swap width and height; 2 to 4 keep them.
  const bool tourne_cotes = orientation >= 5;
  TBitmap droite;
  droite.SetPixelFormat(pf24bit);
  droite.SetSize(tourne_cotes ? h : w, tourne_cotes ? w : h);
  std::vector<std::uint8_t*> cible(static_cast<std::size_t>(droite.Height()));
  for (int y = 0; y < droite.Height(); ++y) cible[y] = droite.ScanLine(y);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* rang = image.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      int tx = x, ty = y;
      switch (orientation) {
        case 2: tx = w - 1 - x; break;                    // mirrored
        case 3: tx = w - 1 - x; ty = h - 1 - y; break;    // upside down
        case 4: ty = h - 1 - y; break;                    // mirrored upside down
        case 5: tx = y; ty = x; break;                    // transposed
        case 6: tx = h - 1 - y; ty = x; break;            // a right turn
        case 7: tx = h - 1 - y; ty = w - 1 - x; break;    // transverse
        case 8: tx = y; ty = w - 1 - x; break;            // a left turn
      }
      std::memcpy(cible[ty] + 3 * tx, rang + 3 * x, 3);
    }
  }
  // The result is built apart because source and target pixels overlap. The picture ends up in
  // 24-bit format.
  image = droite;
}

void tourne_gauche(TBitmap& source, TBitmap& tournee, const AvancementTour& avance) {
  tourne(source, tournee, true, avance);
}

void tourne_droite(TBitmap& source, TBitmap& tournee, const AvancementTour& avance) {
  tourne(source, tournee, false, avance);
}

void charge_droite(TPicture& cible, const std::string& chemin) {
  TBitmap droite;
  // Loading into a local bitmap leaves cible untouched when lit_photo throws.
  lit_photo(chemin, droite);
  cible.SetBitmap(&droite);
}

}  // namespace ostrel
