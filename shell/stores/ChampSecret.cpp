/*
 * Converts between a password and the text stored for it, in both directions; an empty one gives
 * an empty other.
 */
#include "shell/stores/ChampSecret.h"

#include "platform/win32/Secrets.h"

namespace ostrel {

std::string champ_protege(const std::string& champ_actuel, const std::string& mot_de_passe,
                          std::size_t max_caracteres) {
  if (mot_de_passe.empty()) return {};
  // A clear-text field fails the first test even when it matches, so it gets protected.
  if (win32::IsProtectedSecret(champ_actuel) && win32::RevealSecret(champ_actuel) == mot_de_passe)
    return champ_actuel;
  return win32::ProtectSecret(mot_de_passe, max_caracteres);
}

std::string mot_de_passe_du_champ(const std::string& champ) {
  return champ.empty() ? std::string() : win32::RevealSecret(champ);
}

}  // namespace ostrel
