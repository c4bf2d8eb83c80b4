#include "family/AjoutDestinataire.h"

#include <algorithm>

namespace ostrel {

int premiere_entree_libre(std::span<const std::string> entrees, int premiere, int derniere) {
  for (int k = std::max(premiere, 0); k <= derniere && k < static_cast<int>(entrees.size()); ++k)
    if (entrees[static_cast<std::size_t>(k)].empty()) return k;
  return 0;
}

IssueDestinataire ajoute_destinataire_collect94(const std::string& texte, const std::vector<std::string>& items,
                                                std::array<std::string, 15>& historique) {
  if (texte.empty()) return {};
  if (std::find(items.begin(), items.end(), texte) != items.end()) return {AjoutDestinataire::DejaListe};
  if (items.size() >= MaxDestinatairesCollect94) return {AjoutDestinataire::ListePleine};
  if (texte.find('@') == std::string::npos) return {AjoutDestinataire::Ajoute, 0};
  const int k = premiere_entree_libre(historique, 1, MaxDestinatairesCollect94);
  // Every entry taken (a list the combo does not show whole): an address shown
  // but not kept would be lost at the next start.
  if (k == 0) return {AjoutDestinataire::ListePleine};
  historique[static_cast<std::size_t>(k)] = texte;
  return {AjoutDestinataire::Ajoute, k};
}

}  // namespace ostrel
