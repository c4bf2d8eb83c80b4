/*
 * Decides from names and paths alone what may be received as a collection and where. An archive
 * name is first recognised by its ending, then turned into a collection name, which goes through
 * the same verdicts as a typed one.
 */
#include "quindel/Collections.h"

#include <cctype>

#include "family/Motifs.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"

namespace lib_quindel {

namespace {

using ostrel::nom_nu;

// Separators, characters Windows refuses, control characters, a leading dot, "..".
bool hors_dossier(const std::string& nom) {
  // The name must not be empty, as front() has no meaning then; the caller has already answered
  // Vide in that case.
  if (nom.front() == '.' || nom.find("..") != std::string::npos) return true;
  for (unsigned char c : nom)
    if (c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string::npos)
      return true;
  return false;
}

}  // namespace

bool est_nom_zip(const std::string& chemin) {
  const std::string nu = nom_nu(chemin);
  if (nu.size() < 4) return false;
  std::string fin = nu.substr(nu.size() - 4);
  for (char& c : fin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fin == ".zip";
}

std::string nom_collection_archive(const std::string& chemin) {
  std::string nom = nom_nu(chemin);
  // The last four characters go unchecked, so est_nom_zip must have accepted the path first.
  // "Fleurs_2-b.zip" becomes "Fleurs 2 b".
  nom = nom.size() >= 4 ? nom.substr(0, nom.size() - 4) : std::string();
  for (char& c : nom)
    if (c == '_' || c == '-' || c == '.') c = ' ';
  return nom;
}

VerdictCollection verifie_nom_collection_saisi(const std::string& nom) {
  if (nom.empty()) return VerdictCollection::Vide;
  if (nom == "Utilisateur") return VerdictCollection::Reservee;
  // The first rule broken gives the verdict: "a-b" is TropCourte, not Tirets. The length is
  // counted in bytes.
  if (nom.size() < 8) return VerdictCollection::TropCourte;
  if (nom.find('-') != std::string::npos || nom.find('_') != std::string::npos) return VerdictCollection::Tirets;
  if (hors_dossier(nom)) return VerdictCollection::Interdite;
  return VerdictCollection::Acceptee;
}

VerdictCollection verifie_nom_import(const std::string& nom) {
  // Blanks at either end make names that look alike on the two systems.
  if (nom.find_first_not_of(' ') == std::string::npos) return VerdictCollection::Vide;
  return verifie_nom_collection_saisi(nom);
}

bool est_dossier_annee(const std::string& dossier, const std::string& images) {
  const std::string d = win32::CanonicalPath(dossier);
  const std::string i = win32::CanonicalPath(images);
  // Empty paths are refused first, so that two of them cannot pass for a match.
  if (d.empty() || i.empty() || win32::CanonicalPath(win32::ParentFolder(d)) != i) return false;
  const std::string nom = nom_nu(d);
  if (nom.size() != 4) return false;
  for (unsigned char c : nom)
    if (!std::isdigit(c)) return false;
  return true;
}

}  // namespace lib_quindel
