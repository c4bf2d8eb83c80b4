#include "family/ContexteAffichage.h"

#include <algorithm>

namespace ostrel {

namespace {
// How much of the recall window must stay on the screen to be taken and moved back.
constexpr std::int64_t PartVisible = 100;

std::int32_t borne(std::int32_t valeur, std::int64_t taille, std::int64_t ecran) {
  const std::int64_t haut = std::max<std::int64_t>(0, ecran - std::min(std::max<std::int64_t>(taille, 0), PartVisible));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(valeur, 0, haut));
}
}  // namespace

PositionRappel position_sur_ecran(std::int32_t left, std::int32_t top, int largeur, int hauteur,
                                  int largeur_ecran, int hauteur_ecran) {
  return {borne(left, largeur, largeur_ecran), borne(top, hauteur, hauteur_ecran)};
}

}  // namespace ostrel
