#pragma once
// The rules a workbook name must follow. A rename takes the names a creation
// takes, so that a workbook can always be given a name it could be made with.
#include <string>

namespace ostrel {

enum class RefusNom {
  Aucun,       // the name is good
  Vide,
  Reserve,     // exactly "Utilisateur"
  TropCourt,   // fewer than 8 characters
  Tiret,       // '-'
  Point,       // '.' (which also rules out "." and "..")
  Souligne,    // '_'
  Separateur,  // '/' or '\': a name is one folder, never a path
  Controle,    // a control character
  Existe,      // a folder of that name is there already
};

// Checks `nom` in the order the messages are given; `dossier_annee` is the
// native folder in which the workbook folder would be.
RefusNom verifie_nom_classeur(const std::string& nom, const std::string& dossier_annee);

// Characters, not bytes, of a UTF-8 text.
int longueur_caracteres(const std::string& texte);

}  // namespace ostrel
