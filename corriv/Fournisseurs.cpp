/*
 * Builds the help page address from the configured base, the language and a subject anchor, and
 * passes on the site address.
 */
#include "corriv/Fournisseurs.h"

#include "family/AdressesSite.h"

namespace corriv {

std::string adresse_aide_corriv(int langue, int sujet) {
  // Trailing slashes are dropped because the page path brings its own.
  std::string base = ostrel::adresse_site_aide();
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string page = base + (langue == 0 ? "/help/help_2.htm" : "/help/help_1.htm");
  switch (sujet) {
    case 1: return page;
    case 2: return page + "#importation_dessin";
    case 3: return page + "#exportation_dessin";
    default: return page + "#corriv_introduction";
  }
}

std::string adresse_site_corriv() { return ostrel::adresse_site_web(); }

}  // namespace corriv
