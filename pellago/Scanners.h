#pragma once
// The folder scanners: each lists the folder it is given (never "the current
// folder") into a table of the state, in the file system's order, with its count.
#include <string>

#include "pellago/Etat.h"

namespace lib_pellago {

constexpr int MaxFichiers = 3999;
constexpr int MaxCollections = 499;
constexpr int MaxDossiersImages = 500;

// Every file but "prov.bmp", "pstat7.000" and "prog.inf", into fichiers_dossier.
void liste_fichiers(EtatPellago& e, const std::string& dossier);
// Every file but "prov.bmp" and "pstat7.000", into fichiers_choisis.
void liste_tous_fichiers(EtatPellago& e, const std::string& dossier);
void liste_jpg(EtatPellago& e, const std::string& dossier);
void liste_raw(EtatPellago& e, const std::string& dossier);
// Files whose lower-case name holds "avi", "mpg", "wmv" or "mov", into fichiers_choisis.
void liste_videos(EtatPellago& e, const std::string& dossier);
// The BMP files, each after prefixe_source, into images_bmp (sharing the count of fichiers_dossier).
void liste_images_bmp(EtatPellago& e, const std::string& dossier);
// Entries without a dot, "old" excepted, into collections.
void liste_collections(EtatPellago& e, const std::string& dossier);
// The same for the entries of Images under the program folder, into dossiers_images.
void liste_dossiers_images(EtatPellago& e);
// Deletes the plain files of `dossier` but "prov.bmp", once the folder is
// checked to be the very one meant (never the program folder or above it).
bool vide_dossier(const EtatPellago& e, const std::string& dossier);

}  // namespace lib_pellago
