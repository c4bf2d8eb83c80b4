/*
 * Holds the window's shared state, reset in place so the header's references stay bound.
 */
#include "shell/EtatFenetre.h"

namespace ostrel {

EtatFenetre etat_fenetre;

void reinitialise_etat_fenetre() { etat_fenetre = {}; }

}  // namespace ostrel
