#pragma once
// Fitting a picture into a frame, keeping its proportions: the picture fills the
// frame's width or its height (computed in single precision, as the editor always did).
#include "platform/vcl/Types.h"

namespace ostrel {

// (0, 0, fitted width, fitted height) of a w x h picture in a cadre_l x cadre_h frame.
TRect rectangle_ajuste(int w, int h, int cadre_l, int cadre_h);

}  // namespace ostrel
