/*
 * Turns a photo file into a fitted thumbnail on a canvas. For a JPEG, dessine_photo asks
 * rectangle_ajuste for the drawn size, then echelle_vignette for the reduction the decoder may
 * apply. Once the bitmap is decoded and upright, rectangle_ajuste runs again on its actual size to
 * place it.
 */
#include "workbooks/Vignette.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "platform/jpeg/Orientation.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/SysUtils.h"
#include "workbooks/QuartDeTour.h"

namespace ostrel {

namespace {

TJPEGScale vers_echelle(int e) {
  switch (e) {
    case 8: return jsEighth;
    case 4: return jsQuarter;
    case 2: return jsHalf;
    default: return jsFullSize;
  }
}

}  // namespace

// Tries the strongest reduction first. For a 160 x 120 target, 4000 x 3000 becomes 500 x 375 at 8,
// which covers it; 1000 x 750 is only 125 wide at 8, so 4 is returned.
int echelle_vignette(int largeur, int hauteur, int cible_l, int cible_h) {
  for (int e : {8, 4, 2}) {
    // The decoder rounds the scaled size up.
    const int l = (largeur + e - 1) / e;
    const int h = (hauteur + e - 1) / e;
    if (l >= cible_l && h >= cible_h) return e;
  }
  return 1;
}

TRect rectangle_ajuste(int largeur, int hauteur, const TRect& zone) {
  const int zl = zone.Width(), zh = zone.Height();
  if (largeur <= 0 || hauteur <= 0 || zl <= 0 || zh <= 0) return zone;
  // Integer arithmetic: the side that fits takes the whole zone exactly.
  int l = zl, h = static_cast<int>((static_cast<std::int64_t>(hauteur) * zl + largeur / 2) / largeur);
  // Too tall when fitted by width, so the height decides instead: 3000 x 4000 in a 160 x 120 zone
  // first gives 213 high, then becomes 90 x 120.
  if (h > zh) {
    h = zh;
    l = static_cast<int>((static_cast<std::int64_t>(largeur) * zh + hauteur / 2) / hauteur);
  }
  l = std::max(l, 1);
  h = std::max(h, 1);
  const int x = zone.Left + (zl - l) / 2;
  const int y = zone.Top + (zh - h) / 2;
  return Rect(x, y, x + l, y + h);
}

bool dessine_photo(TCanvas* canvas, const TRect& zone, const std::string& chemin) {
  const std::string nom = LowerCase(chemin);
  try {
    TBitmap image;
    if (nom.find("jpg") != std::string::npos || nom.find("jpeg") != std::string::npos) {
      TJPEGImage jpeg;
      jpeg.SetPerformance(jpBestSpeed);
      jpeg.LoadFromFile(chemin);
      const int orientation = jpeg::ReadOrientationFile(chemin);
      // Width and Height read the header's size at full scale; the tag may swap them.
      const bool tourne = jpeg::SwapsSides(orientation);
      const int l = tourne ? jpeg.Height() : jpeg.Width();
      const int h = tourne ? jpeg.Width() : jpeg.Height();
      const TRect cible = rectangle_ajuste(l, h, zone);
      // Must come before Assign, which decodes at the scale set here. Sizes are compared as
      // upright ones on both sides, so the later turn does not affect the choice.
      jpeg.SetScale(vers_echelle(echelle_vignette(l, h, cible.Width(), cible.Height())));
      image.Assign(&jpeg);
      redresse(image, orientation);
    } else if (nom.find("bmp") != std::string::npos) {
      image.LoadFromFile(chemin);
    } else {
      return false;
    }
    if (image.Empty()) return false;
    canvas->StretchDraw(rectangle_ajuste(image.Width(), image.Height(), zone), &image);
    return true;
  } catch (const std::exception&) {
    // A damaged photo leaves its thumbnail white.
  }
  return false;
}

}  // namespace ostrel
