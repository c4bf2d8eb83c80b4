#include "shell/FolderHelpers.h"

#include <cstring>

namespace ostrel {

char* remplace_caractere(char from, char to, char* text) {
  const std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] == from) text[i] = to;
  return text;
}

}  // namespace ostrel
