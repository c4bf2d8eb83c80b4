#pragma once
// Texts a build of the family shows in place of the main program's: its name in
// the window title and message titles, its own words in state texts. The main
// program's texts stay where they are; a build hands over a table of rows, each
// naming the main text it stands in for.
#include <cstdint>
#include <span>
#include <string>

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

// The build's name in the fixed titles of its message boxes that its table leaves
// out, where they name the main program; nullptr: the titles as they are.
void nomme_titres(const char* nom);
// A fixed title in `langue`, as the build shows it.
std::string titre_edition(const Texte3& titre, std::int32_t langue);

}  // namespace ostrel
