/*
 * Holds the library's single state object and builds file paths from the program folder stored in
 * it.
 */
#include "pellago/Etat.h"

#include <random>

#include "platform/win32/Paths.h"

namespace lib_pellago {

EtatPellago etat;

std::string chemin_programme(const EtatPellago& e, const std::string& relatif) {
  return e.dossier_installation + "/" + relatif;
}

std::string dossier_archives_annee(const EtatPellago& e, const std::string& annee) {
  return chemin_programme(e, "Archives_E/" + annee);
}

// Relies on two random draws for uniqueness; it makes a name and creates no file.
std::string fichier_provisoire() {
  std::random_device alea;
  return win32::ScratchFolder() + "/pellago-" + std::to_string(alea()) + std::to_string(alea()) + ".jpg";
}

}  // namespace lib_pellago
