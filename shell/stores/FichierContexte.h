#pragma once
// stat7.fig from and to the main window: its display modes and the place of
// the project recall window.
#include "shell/stores/FenetreContexte.h"

namespace ostrel {

void sauvegarde_contexte_affichage(FenetreContexte& fenetre);
void rappel_contexte_affichage(FenetreContexte& fenetre);

}  // namespace ostrel
