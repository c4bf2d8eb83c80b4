/*
 * Swaps characters in a caller's buffer and forwards folder and file-date queries to the win32
 * layer.
 */
#include "shell/FolderHelpers.h"

#include <cstring>

#include "platform/win32/Files.h"

namespace ostrel {

char* remplace_caractere(char from, char to, char* text) {
  // Measured once, so a `to` of zero shortens the text without ending the scan early.
  const std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] == from) text[i] = to;
  return text;
}

std::string dossier_courant() { return win32::GetCurrentDir(); }

std::optional<win32::TDateTime> date_fichier(const std::string& chemin) {
  return win32::FileLastWriteTime(chemin);
}

}  // namespace ostrel
