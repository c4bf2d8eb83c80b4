/*
 * Empties entries of the sent-mail history, reaches its text tables by number and looks for a free
 * slot.
 */
#include "family/ListeHistorique.h"

#include <stdexcept>
#include <utility>

namespace ostrel {

void ListeHistorique::vide_entree(int i) {
  // An index outside 0 to 99 throws here, before anything is cleared. nombre_envois is left as it
  // is.
  dates_envoi.at(i).clear();
  destinataires_envoi.at(i).clear();
  expediteurs_envoi.at(i).clear();
  noms_envoi.at(i).clear();
  corps_envoi.at(i).clear();
  objets_envoi.at(i).clear();
  for (auto& p : pieces_envoi.at(i)) p.clear();
}

std::array<std::string, ListeHistorique::NombreEntrees>& ListeHistorique::table(int k) {
  // The const overload holds the only switch. Casting const away is valid because this object is
  // not const here.
  return const_cast<std::array<std::string, NombreEntrees>&>(std::as_const(*this).table(k));
}

const std::array<std::string, ListeHistorique::NombreEntrees>& ListeHistorique::table(int k) const {
  switch (k) {
    case 0: return dates_envoi;
    case 1: return destinataires_envoi;
    case 2: return expediteurs_envoi;
    case 3: return noms_envoi;
    case 4: return corps_envoi;
    case 5: return objets_envoi;
  }
  throw std::out_of_range("history text table");
}

int ListeHistorique::premiere_entree_libre() const {
  // Slot 0 is skipped, which lets 0 mean full.
  for (int k = 1; k < NombreEntrees; ++k)
    if (noms_envoi[k].empty() && destinataires_envoi[k].empty()) return k;
  return 0;
}

}  // namespace ostrel
