#pragma once
// The about box's texts in French, English and Italian.
#include <span>

#include "family/Langues.h"

namespace ostrel {

struct TexteFenetre {
  const char* cible;  // a component of the window; nullptr for the window's own caption
  Texte3 texte;
};

std::span<const TexteFenetre> textes_form7();

}  // namespace ostrel
