#pragma once
// Drawing one photo into its thumbnail. JPEG photos are decoded at the
// smallest scale of the decoder (1/2, 1/4, 1/8) that still covers the drawn
// rectangle, never at full size when a smaller one will do.
#include <string>

#include "platform/vcl/Types.h"

class TCanvas;

namespace ostrel {

// The decoder's scale (1, 2, 4 or 8) for a picture of `largeur` x `hauteur`
// pixels drawn into `cible_l` x `cible_h`.
int echelle_vignette(int largeur, int hauteur, int cible_l, int cible_h);

// Draws the photo at `chemin` (a native path) stretched into `zone` of `canvas`.
// Pictures other than JPEG and BMP files, and damaged ones, draw nothing:
// false then, the thumbnail keeps its white.
bool dessine_photo(TCanvas* canvas, const TRect& zone, const std::string& chemin);

}  // namespace ostrel
