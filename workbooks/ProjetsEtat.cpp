#include "workbooks/ProjetsEtat.h"

namespace ostrel {

std::string projet_a_charger;
std::int32_t modele_en_cours = 0;
std::string fichier_mannequin_projet;
std::string fichier_du_dessin;
std::string photo_courante;

void reinitialise_etat_projets() {
  projet_a_charger.clear();
  modele_en_cours = 0;
  fichier_mannequin_projet.clear();
  fichier_du_dessin.clear();
  photo_courante.clear();
}

}  // namespace ostrel
