#pragma once
// Mannequin numbers carried by project names and the mannequin picture files
// they name in the "Mannequins" folder.
#include <cstddef>
#include <string>

namespace ostrel {

// The first decimal number at or after `position` of `texte`: characters are
// skipped up to the first digit. 0 when `position` is npos, when no digit
// follows, or when the number does not fit an int32 (no mannequin then).
int nombre_apres(const std::string& texte, std::size_t position);

// The file name of a path: what follows its last '\' or '/'.
std::string nom_sans_dossier(const std::string& chemin);

// The mannequin number a project's file name carries: the number after the
// first '_' of the file name (never of a folder); 0 without one.
int numero_mannequin_nom(const std::string& projet);

// As numero_mannequin_nom, but 0 when no file `projet` exists (a relative
// name is taken in the current folder).
int numero_mannequin_projet(const std::string& projet);

// "man_N.bmp" (1..99), "Homme_N.bmp" (100..199), "Femme_N.bmp" (200..299),
// "Enfant_N.bmp" (300..399); empty outside 1..399, which names no mannequin.
std::string nom_fichier_mannequin(int numero);

// "man_N.bmp" when the project's name, without its extension, ends with "_N"
// for N from 1 to 99 written without leading zeros; "NULL" otherwise.
std::string nom_mannequin_projet(const std::string& projet);

}  // namespace ostrel
