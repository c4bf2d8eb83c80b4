#include "corriv/CommandeCorriv.h"

#include "platform/win32/Files.h"

namespace corriv {

namespace {

constexpr std::size_t kLongueurChemin = 259;

bool nom_nu(const std::string& nom) {
  return !nom.empty() && nom.find_first_of("/\\") == std::string::npos && nom != "." && nom != "..";
}

ResolutionCorriv fichier(const std::string& chemin) {
  if (chemin.size() > kLongueurChemin) return {ArgumentCorriv::TropLong, chemin};
  return {ArgumentCorriv::Fichier, chemin};
}

}  // namespace

ResolutionCorriv resout_commande(const std::string& argument, const std::string& dossier, int annee) {
  // The callers may pass the archive's absolute path: an existing file is used as it is.
  if (!argument.empty() && argument.front() == '/' && win32::FileExists(argument)) return fichier(argument);
  const std::string fin = argument.size() >= 3 ? argument.substr(argument.size() - 3) : argument;
  if (fin.find('z') != std::string::npos) {
    // Only a bare name is looked up, so that nothing outside the year's folder is reached.
    if (!nom_nu(argument)) return {ArgumentCorriv::NomRefuse, argument};
    return fichier(dossier + "/Archives_E/" + std::to_string(annee) + "/" + argument);
  }
  if (fin.find_first_of("bBjJ") != std::string::npos) {
    if (!argument.empty() && argument.front() == '/') return fichier(argument);
    return fichier(dossier + "/" + argument);
  }
  return {ArgumentCorriv::NonReconnu, argument};
}

}  // namespace corriv
