#pragma once
// Small helpers shared by the shell and the other slices of the main window.
#include <optional>
#include <string>

#include "platform/win32/Clock.h"

namespace ostrel {

// Replaces in place every `from` by `to` over the length the text had on entry.
char* remplace_caractere(char from, char to, char* text);

// The current folder as an absolute path, without a trailing separator except at the root.
std::string dossier_courant();

// The file's last-write time (local, two-second resolution); no date for a missing file.
std::optional<win32::TDateTime> date_fichier(const std::string& chemin);

}  // namespace ostrel
