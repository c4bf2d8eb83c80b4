#pragma once
// The rules a workbook name must follow. A rename keeps every rule of a
// creation (a dotted name would leave every list) and also refuses a space.
#include <string>

namespace ostrel {

enum class RefusNom {
  Aucun,       // the name is good
  Vide,
  Reserve,     // exactly "Utilisateur"
  TropCourt,   // fewer than 8 characters
  Tiret,       // '-'
  Espace,      // ' ', refused by a rename only
  Point,       // '.' (which also rules out "." and "..")
  Souligne,    // '_'
  Separateur,  // '/' or '\': a name is one folder, never a path
  Controle,    // a control character
  Existe,      // a folder of that name is there already
};

enum class RegleNom { Creation, Renommage };

// Checks `nom` in the order the messages are given; `dossier_annee` is the
// native folder in which the workbook folder would be.
RefusNom verifie_nom_classeur(const std::string& nom, const std::string& dossier_annee,
                              RegleNom regle = RegleNom::Creation);

// Characters, not bytes, of a UTF-8 text.
int longueur_caracteres(const std::string& texte);

}  // namespace ostrel
