#pragma once
// Password fields of the stores: read revealed, written protected.
//
// In memory a password is held revealed. One that cannot be revealed (the
// secrets key is damaged or missing, its entry lost) is held as its reference,
// so that saving keeps the reference rather than wiping it.
#include <cstddef>
#include <string>

namespace ostrel {

// The field text for `mot_de_passe`. A field that already protects this very
// password, or a password held as its reference, is kept as it is; a field
// that no longer serves has its secret removed from the secrets file.
std::string champ_protege(const std::string& champ_actuel, const std::string& mot_de_passe,
                          std::size_t max_caracteres);

// A field kept as read, with no working password behind it: an older
// clear-text password there is protected; the field as it is otherwise, or
// when the password cannot be kept protected.
std::string champ_garde_protege(const std::string& champ, std::size_t max_caracteres);

// The password behind a field (an older clear-text field is the password
// itself); the reference itself when it cannot be revealed.
std::string mot_de_passe_du_champ(const std::string& champ);

// The password to hand to a field or a server: empty for one held as its reference.
std::string mot_de_passe_utilisable(const std::string& tenu);
// True for a password held as its unreadable reference.
bool mot_de_passe_illisible(const std::string& tenu);

// Tells the user once, after the stores are read, that remembered passwords
// could not be read; nothing when every one was.
void avertit_si_mots_de_passe_illisibles();
// Forgets what an earlier reading found (a new start reads the stores afresh).
void remet_avertissement_mots_de_passe();

}  // namespace ostrel
