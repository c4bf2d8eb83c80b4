#include "family/ListeHistorique.h"

namespace ostrel {

void ListeHistorique::vide_entree(int i) {
  dates_envoi.at(i).clear();
  destinataires_envoi.at(i).clear();
  expediteurs_envoi.at(i).clear();
  noms_envoi.at(i).clear();
  corps_envoi.at(i).clear();
  objets_envoi.at(i).clear();
  for (auto& p : pieces_envoi.at(i)) p.clear();
}

}  // namespace ostrel
