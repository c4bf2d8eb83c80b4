#pragma once
// Drawing one photo into its thumbnail: upright as its orientation tag says,
// scaled to fit and centred, so that it keeps its proportions. JPEG photos are
// decoded at the smallest scale of the decoder (1/2, 1/4, 1/8) that still
// covers the drawn rectangle, never at full size when a smaller one will do.
#include <string>

#include "platform/vcl/Types.h"

class TCanvas;

namespace ostrel {

// The decoder's scale (1, 2, 4 or 8) for a picture of `largeur` x `hauteur`
// pixels drawn into `cible_l` x `cible_h`.
int echelle_vignette(int largeur, int hauteur, int cible_l, int cible_h);

// The largest rectangle of the proportions `largeur` x `hauteur` that fits in
// `zone`, centred in it.
TRect rectangle_ajuste(int largeur, int hauteur, const TRect& zone);

// Draws the photo at `chemin` (a native path) fitted and centred into `zone`
// of `canvas`; the rest of the zone keeps what it held. Pictures other than
// JPEG and BMP files, and damaged ones, draw nothing: false then.
bool dessine_photo(TCanvas* canvas, const TRect& zone, const std::string& chemin);

}  // namespace ostrel
