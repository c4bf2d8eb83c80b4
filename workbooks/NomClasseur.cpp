/*
 * Checks a proposed workbook name against text rules that return at the first breach, then against
 * the disk, so an existing name is reported only for an otherwise good one.
 */
#include "workbooks/NomClasseur.h"

#include "platform/win32/FolderChecks.h"

namespace ostrel {

int longueur_caracteres(const std::string& texte) {
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so "été", five bytes, gives 3.
  int n = 0;
  for (unsigned char c : texte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

RefusNom verifie_nom_classeur(const std::string& nom, const std::string& dossier_annee, RegleNom regle) {
  const auto contient = [&](char c) { return nom.find(c) != std::string::npos; };
  if (nom.empty()) return RefusNom::Vide;
  if (nom == "Utilisateur") return RefusNom::Reserve;
  if (longueur_caracteres(nom) < 8) return RefusNom::TropCourt;
  if (contient('-')) return RefusNom::Tiret;
  if (regle == RegleNom::Renommage && contient(' ')) return RefusNom::Espace;
  if (contient('.')) return RefusNom::Point;
  if (contient('_')) return RefusNom::Souligne;
  if (contient('/') || contient('\\')) return RefusNom::Separateur;
  // Read as unsigned, the bytes of accented letters stay above 0x20 and pass.
  for (unsigned char c : nom)
    if (c < 0x20 || c == 0x7F) return RefusNom::Controle;
  // Whatever stands there (a folder, a file, a link) keeps its name.
  const std::string chemin = dossier_annee.empty() ? nom : dossier_annee + "/" + nom;
  if (win32::NameExists(chemin)) return RefusNom::Existe;
  return RefusNom::Aucun;
}

}  // namespace ostrel
