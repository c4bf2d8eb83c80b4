#pragma once
// The rules an export archive's name must pass before its folder is made.
#include <string>

namespace lib_commun {

enum class VerdictNom {
  Accepte,
  Vide,
  Reserve,       // "Utilisateur"
  TropCourt,     // fewer than 8 characters
  Tiret,         // holds "-"
  Interdit,      // a separator, "..", a character Windows refuses in names, a control character
};

// Checks `nom` (its spaces already turned into "_" from the fourth rule on,
// as the window shows it). The checks against the disk come after these.
VerdictNom verifie_regles_nom(std::string& nom);

}  // namespace lib_commun
