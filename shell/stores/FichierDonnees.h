#pragma once
// donnees.inf from and to the main window's exchange record.
#include <cstddef>

namespace ostrel {

// Full record from / to donnees.inf in the current folder.
void lecture_donnees();
// False when the file could not be written (the old one stays).
bool sauvegarde_donnees();

// The plug-ins' shorter records: the file then holds exactly `longueur` bytes
// (PrefixeMannequin, PrefixeTissu, PrefixeDegrades or Taille).
void lecture_donnees_prefixe(std::size_t longueur);
void sauvegarde_donnees_prefixe(std::size_t longueur);

}  // namespace ostrel
