#include "workbooks/EtatClasseurs.h"

#include <algorithm>

#include "shell/Globales.h"

namespace ostrel {

EtatClasseurs etat_classeurs;

int indice_limite_photos() { return std::clamp<std::int32_t>(limite_photos, 0, 4); }

int limite_photos_listees() { return indice_limite_photos() * 100 + 99; }

void reinitialise_etat_classeurs() { etat_classeurs = {}; }

}  // namespace ostrel
