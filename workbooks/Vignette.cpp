#include "workbooks/Vignette.h"

#include <exception>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/SysUtils.h"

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

int echelle_vignette(int largeur, int hauteur, int cible_l, int cible_h) {
  for (int e : {8, 4, 2}) {
    // The decoder rounds the scaled size up.
    const int l = (largeur + e - 1) / e;
    const int h = (hauteur + e - 1) / e;
    if (l >= cible_l && h >= cible_h) return e;
  }
  return 1;
}

bool dessine_photo(TCanvas* canvas, const TRect& zone, const std::string& chemin) {
  const std::string nom = LowerCase(chemin);
  try {
    if (nom.find("jpg") != std::string::npos || nom.find("jpeg") != std::string::npos) {
      TJPEGImage jpeg;
      jpeg.SetPerformance(jpBestSpeed);
      jpeg.LoadFromFile(chemin);
      // Width and Height read the header's size at full scale.
      jpeg.SetScale(vers_echelle(
          echelle_vignette(jpeg.Width(), jpeg.Height(), zone.Width(), zone.Height())));
      canvas->StretchDraw(zone, &jpeg);
      return true;
    }
    if (nom.find("bmp") != std::string::npos) {
      TBitmap bmp;
      bmp.LoadFromFile(chemin);
      canvas->StretchDraw(zone, &bmp);
      return true;
    }
  } catch (const std::exception&) {
    // A damaged photo leaves its thumbnail white.
  }
  return false;
}

}  // namespace ostrel
