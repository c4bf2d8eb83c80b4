#pragma once
// The brush's hatch and cursor chosen by the hatch presets, and the screen's colour
// depth as the last colour check read it.
#include <cstdint>

namespace ostrel {

inline std::int32_t style_hachure = 0;     // bsSolid
inline std::int32_t curseur_pinceau = 17;  // CURSEUR8
inline std::int32_t profondeur_couleurs = 32;

}  // namespace ostrel
