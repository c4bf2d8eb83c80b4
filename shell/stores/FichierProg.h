#pragma once
// prog.inf and the working table of the programs started by the main window.
#include <string>

namespace ostrel {

void lecture_prog();
void sauvegarde_prog();

// Starts a command line shown normally, without waiting; an empty line starts
// nothing. True when the program was started.
bool lance_commande(const std::string& ligne_de_commande);
// lance_commande on working slot 0.
bool lance_programme_choisi();

}  // namespace ostrel
