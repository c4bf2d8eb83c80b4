#include "corriv/CommandeCorriv.h"

#include "platform/win32/FolderChecks.h"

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

// The extension whole, after the last dot of the last name ("" when none).
std::string extension(const std::string& chemin) {
  const auto separateur = chemin.find_last_of("/\\");
  const std::string nom = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
  const auto point = nom.rfind('.');
  return point == std::string::npos || point == 0 ? std::string() : nom.substr(point + 1);
}

bool est_archive(const std::string& ext) { return ext == "zip"; }

bool est_image(std::string ext) {
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == "bmp" || ext == "jpg";
}

bool remonte(const std::string& chemin) {
  std::size_t debut = 0;
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find_first_of("/\\", debut);
    if (fin == std::string::npos) fin = chemin.size();
    if (chemin.compare(debut, fin - debut, "..") == 0 && fin - debut == 2) return true;
    debut = fin + 1;
  }
  return false;
}

}  // namespace

ResolutionCorriv resout_commande(const std::string& argument, const std::string& dossier, int annee) {
  const std::string ext = extension(argument);
  const bool archive = est_archive(ext);
  if (!archive && !est_image(ext)) return {ArgumentCorriv::NonReconnu, argument};
  // The callers may pass an archive's or a drawing's absolute path.
  if (!argument.empty() && argument.front() == '/') {
    if (!win32::IsRegularFile(argument)) return {ArgumentCorriv::NonReconnu, argument};
    return fichier(argument);
  }
  if (archive) {
    // Only a bare name is looked up, so that nothing outside the year's folder is reached.
    if (!nom_nu(argument)) return {ArgumentCorriv::NomRefuse, argument};
    const std::string chemin = dossier + "/Archives_E/" + std::to_string(annee) + "/" + argument;
    // Not there (made for another year): listed all the same; but never a folder or a device.
    if (win32::NameExists(chemin) && !win32::IsRegularFile(chemin)) return {ArgumentCorriv::NonReconnu, argument};
    return fichier(chemin);
  }
  const std::string chemin = dossier + "/" + argument;
  if (remonte(argument) || !win32::IsRegularFile(chemin)) return {ArgumentCorriv::NonReconnu, argument};
  return fichier(chemin);
}

}  // namespace corriv
