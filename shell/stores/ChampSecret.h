#pragma once
// Password fields of the stores: read revealed, written protected.
#include <cstddef>
#include <string>

namespace ostrel {

// The field text for `mot_de_passe`. A field that already protects this very
// password is kept as it is, so that saving twice makes no new secret.
std::string champ_protege(const std::string& champ_actuel, const std::string& mot_de_passe,
                          std::size_t max_caracteres);

// The password behind a field (an older clear-text field is the password itself).
std::string mot_de_passe_du_champ(const std::string& champ);

}  // namespace ostrel
