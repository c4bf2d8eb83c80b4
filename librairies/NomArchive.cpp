#include "librairies/NomArchive.h"

namespace lib_commun {

VerdictNom verifie_regles_nom(std::string& nom) {
  if (nom.empty()) return VerdictNom::Vide;
  if (nom == "Utilisateur") return VerdictNom::Reserve;
  if (nom.size() < 8) return VerdictNom::TropCourt;
  for (char& c : nom)
    if (c == ' ') c = '_';
  if (nom.find('-') != std::string::npos) return VerdictNom::Tiret;
  // The name becomes a folder and a file beside it, on this system and on the
  // correspondent's: nothing that leaves the year's folder or that Windows refuses.
  if (nom.front() == '.' || nom.find("..") != std::string::npos) return VerdictNom::Interdit;
  for (unsigned char c : nom)
    if (c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string::npos)
      return VerdictNom::Interdit;
  if (nom.back() == '.') return VerdictNom::Interdit;
  return VerdictNom::Accepte;
}

}  // namespace lib_commun
