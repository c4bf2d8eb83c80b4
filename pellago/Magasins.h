#pragma once
// The stores the library reads and writes in the program folder: donnees.inf,
// clients.inf (read only), pellago.inf, pellago1.inf and pstat7.000. Readers
// never change a file's size (a missing file is created empty); writers
// replace the whole record through a temporary file.
#include <string>

#include "pellago/Etat.h"

namespace lib_pellago {

void lit_donnees(EtatPellago& e);
bool ecrit_donnees(const EtatPellago& e);
// The player fields in the layout of the file's size; 1 when it cannot be opened.
int lit_clients(EtatPellago& e);
// pellago.inf then pellago1.inf; the first one sets the language.
void lit_liste_archives(EtatPellago& e, std::int32_t& langue);
void ecrit_liste_archives(EtatPellago& e, std::int32_t langue);
// pstat7.000: its first integer is the language the window opens in.
void lit_pstat(EtatPellago& e, std::int32_t& langue);
// Enters a path into a recent list; false when it was there already.
bool ajoute_recent(RecentsArchives& r, const std::string& chemin);

}  // namespace lib_pellago
