#include "pellago/Etat.h"

namespace lib_pellago {

EtatPellago etat;

std::string chemin_programme(const EtatPellago& e, const std::string& relatif) {
  return e.dossier_installation + "/" + relatif;
}

std::string dossier_archives_annee(const EtatPellago& e, const std::string& annee) {
  return chemin_programme(e, "Archives_E/" + annee);
}

}  // namespace lib_pellago
