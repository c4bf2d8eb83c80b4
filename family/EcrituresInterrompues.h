#pragma once
// Start-up clean-up of what writes interrupted by a crash or a power cut left
// beside the stores and the pictures.
#include <string>

namespace ostrel {

// Removes the left-over temporary files of this program's dead writes in the
// program folder and its sub-folders (the workbooks' pictures, the archives),
// the settings folder, the scratch folders and the mapped drives; never a file
// the program did not make, nor one of a copy of the program still running.
// Returns how many were removed.
int nettoie_ecritures_interrompues(const std::string& dossier_programme);

}  // namespace ostrel
