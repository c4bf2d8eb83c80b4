#include "family/TextesEdition.h"

namespace ostrel {

namespace {
std::span<const TexteRemplace> table_active;
}  // namespace

void remplace_textes(std::span<const TexteRemplace> table) { table_active = table; }

const Texte3& texte_edition(const Texte3& principal) {
  for (const TexteRemplace& r : table_active)
    if (r.principal == &principal) return r.edition;
  return principal;
}

}  // namespace ostrel
