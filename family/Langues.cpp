/*
 * Holds the interface language and picks the text of a triple that matches it.
 */
#include "family/Langues.h"

namespace ostrel {

std::int32_t langue_interface = 0;

const char* choisit(const Texte3& t, std::int32_t langue) {
  switch (langue) {
    case 1: return t.en;
    case 2: return t.it;
    default: return t.fr;
  }
}

}  // namespace ostrel
