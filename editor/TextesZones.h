#pragma once
// The zone tools' messages in the three languages.
#include "family/Langues.h"

namespace ostrel {

// The zone tools' title, blanks on both sides.
// A zone tool run while no zone is placed.
extern const Texte3 texte_aucune_zone;
// The attenuation without a zone: whether to attenuate the whole picture.
extern const Texte3 texte_attenuer_tout;

// The screen shows too few colours for gradients (below 24 bits), for lightening or
// darkening (below 16 bits).
extern const Texte3 texte_degrades_inaccessibles;
extern const Texte3 texte_eclaircissements_inutilisables;
extern const Texte3 texte_assombrissements_inutilisables;

}  // namespace ostrel
