#pragma once
// The zone tools' messages in the three languages.
#include "family/Langues.h"

namespace ostrel {

// A zone tool run while no zone is placed.
extern const Texte3 texte_aucune_zone;
extern const Texte3 titre_aucune_zone;
// The attenuation without a zone: whether to attenuate the whole picture.
extern const Texte3 texte_attenuer_tout;

}  // namespace ostrel
