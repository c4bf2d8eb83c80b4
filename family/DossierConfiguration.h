#pragma once
// The configuration folder holds the remembered passwords: when it is not the
// user's own (another owner, or writable by others), the programs say so at
// start and go on without remembered passwords.
#include "family/Langues.h"

namespace ostrel {

// "%1" stands for the folder.
extern const Texte3 dossier_configuration_ouvert;

// Shows the warning under `titre` when the folder is not the user's own;
// true when it was shown.
bool avertit_dossier_configuration(const Texte3& titre);

}  // namespace ostrel
