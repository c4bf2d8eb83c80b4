/*
 * Holds the one state object, resets it by assignment so that the header's references stay bound
 * to it, and turns the photo setting into a listing limit.
 */
#include "workbooks/EtatClasseurs.h"

#include <algorithm>
#include <cstdlib>

#include "shell/Globales.h"

namespace ostrel {

EtatClasseurs etat_classeurs;

int indice_limite_photos() { return std::clamp<std::int32_t>(limite_photos, 0, 4); }

std::string chemin_outlook() {
  const char* v = std::getenv("OSTREL_PROGRAMME_MAIL");
  return v ? std::string(v) : std::string();
}

int limite_photos_listees() { return indice_limite_photos() * 100 + 99; }

void reinitialise_etat_classeurs() { etat_classeurs = {}; }

}  // namespace ostrel
