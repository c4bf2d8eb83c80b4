#pragma once
// Emptying the scratch and staging folders: only the very folder meant, never
// the program folder or a folder holding it, never through a link.
#include <string>

namespace ostrel {

// Creates the folder `dossier` (a native path; its parents too) when missing,
// checks that it is a real folder and neither the program folder
// `installation` nor one of its parents, then deletes its regular files
// except "prov.bmp". False when the folder could not be made or is not the one
// meant: nothing is deleted then.
bool prepare_dossier_vide(const std::string& dossier, const std::string& installation);

// The scratch folder of the players and document programs ("C:\PROV"), native.
std::string dossier_prov();

// The waste folder "C:\poubelle" and its "test" folder, native.
std::string dossier_poubelle();
std::string dossier_poubelle_test();

}  // namespace ostrel
