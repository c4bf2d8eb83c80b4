#pragma once
// When the desktop's opener (documents, folders, web and mail addresses) is
// not installed, the user is told in the interface language which package to
// install, instead of the command doing nothing.
#include "family/Langues.h"

namespace ostrel {

// "%1" stands for the program, "%2" for its package.
extern const Texte3 ouvreur_absent;

void installe_avis_ouvreur();

}  // namespace ostrel
