#pragma once
// When the desktop's opener (documents, folders, web and mail addresses) is
// not installed, the user is told in the interface language which package to
// install, instead of the command doing nothing; an opener that ends on an
// error is told too, with its exit status.
#include "family/Langues.h"

namespace ostrel {

// "%1" stands for the program, "%2" for its package.
extern const Texte3 ouvreur_absent;
// When it started but ended on an error: "%1" the program, "%2" its exit status.
extern const Texte3 ouvreur_en_echec;

void installe_avis_ouvreur();

}  // namespace ostrel
