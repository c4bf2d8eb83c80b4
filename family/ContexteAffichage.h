#pragma once
// stat7.fig: how the main window looked at close.
#include <cstddef>
#include <cstdint>

#include "family/ImageStore.h"

namespace ostrel {

class ContexteAffichage : public ImageStore {
 public:
  static constexpr std::size_t Taille = 180;

  ContexteAffichage() : ImageStore(Taille) {}

  bool rappel_visible() const { return octet(0) != 0; }
  std::int32_t rappel_left() const { return entier(20); }
  std::int32_t rappel_left_cache() const { return entier(24); }
  std::int32_t rappel_top() const { return entier(100); }
  std::int32_t rappel_top_cache() const { return entier(104); }
  bool mode_menu() const { return octet(176) != 0; }
  bool mode_images() const { return octet(177) != 0; }
  bool mode_menu_images() const { return octet(178) != 0; }
};

struct PositionRappel {
  std::int32_t left, top;
};

// A recalled place kept on the screen: never negative, and at least part of a
// window of that size left inside a screen of that size.
PositionRappel position_sur_ecran(std::int32_t left, std::int32_t top, int largeur, int hauteur,
                                  int largeur_ecran, int hauteur_ecran);

}  // namespace ostrel
