#pragma once
// Texts a build of the family shows in place of the main program's: its name in
// the window title and message titles, its own words in state texts. The main
// program's texts stay where they are; a build hands over a table of rows, each
// naming the main text it stands in for.
#include <span>

#include "family/Langues.h"

namespace ostrel {

struct TexteRemplace {
  const Texte3* principal;  // the main program's text
  Texte3 edition;           // what this build shows instead
};

// The build's table; an empty table shows the main program's texts.
void remplace_textes(std::span<const TexteRemplace> table);
// The text to show for the main program's `principal`.
const Texte3& texte_edition(const Texte3& principal);

}  // namespace ostrel
