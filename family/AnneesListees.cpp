#include "family/AnneesListees.h"

namespace ostrel {

AnneesListees annees_listees(int annee_calendrier) {
  // A clock set before the first year still lists (and selects) that year.
  const int derniere = annee_calendrier < premiere_annee ? premiere_annee : annee_calendrier;
  AnneesListees l;
  for (int a = premiere_annee; a <= derniere; ++a) l.annees.push_back(std::to_string(a));
  l.index = derniere - premiere_annee;
  return l;
}

}  // namespace ostrel
