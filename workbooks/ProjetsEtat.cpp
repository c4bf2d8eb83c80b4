/*
 * Defines the one project state and resets it in place, which keeps the header's references bound
 * to its members.
 */
#include "workbooks/ProjetsEtat.h"

namespace ostrel {

EtatProjets etat_projets;

void reinitialise_etat_projets() { etat_projets = {}; }

}  // namespace ostrel
