/*
 * Holds a build's replacement table and name, and applies them at each lookup, the table first and
 * the name second.
 */
#include "family/TextesEdition.h"

#include <cstring>

namespace ostrel {

namespace {
// Neither of these owns its data: the caller's table and name must outlive the lookups.
std::span<const TexteRemplace> table_active;
const char* nom_titres = nullptr;
}  // namespace

void remplace_textes(std::span<const TexteRemplace> table) { table_active = table; }

const Texte3& texte_edition(const Texte3& principal) {
  // Rows match by address, not wording: a copy of a main text finds no row.
  for (const TexteRemplace& r : table_active)
    if (r.principal == &principal) return r.edition;
  return principal;
}

void nomme_titres(const char* nom) { nom_titres = nom; }

// Each search resumes after the inserted name, so a name containing the word sought does not loop
// forever.
std::string titre_edition(const Texte3& titre, std::int32_t langue) {
  std::string t = choisit(texte_edition(titre), langue);
  if (!nom_titres) return t;
  // The older titles spell the name in lower case too.
  for (const char* principal : {"Ostrel", "ostrel"})
    for (std::size_t i = t.find(principal); i != std::string::npos; i = t.find(principal, i + std::strlen(nom_titres)))
      t.replace(i, std::strlen(principal), nom_titres);
  return t;
}

}  // namespace ostrel
