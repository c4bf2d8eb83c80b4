/*
 * Divides both sides by the larger ratio, so the picture fits both ways.
 */
#include "editor/Ajustement.h"

namespace ostrel {

TRect rectangle_ajuste(int w, int h, int cadre_l, int cadre_h) {
  if (w <= 0 || h <= 0 || cadre_l <= 0 || cadre_h <= 0) return Rect(0, 0, 0, 0);
  const float rw = static_cast<float>(w) / static_cast<float>(cadre_l);
  const float rh = static_cast<float>(h) / static_cast<float>(cadre_h);
  // 940 x 650 in 470 x 650: ratios 2 and 1, giving 470 x 325.
  const float r = rw > rh ? rw : rh;
  return Rect(0, 0, static_cast<int>(static_cast<float>(w) / r), static_cast<int>(static_cast<float>(h) / r));
}

}  // namespace ostrel
