#pragma once
// Kinds of the files of a workbook, by the extensions their lower-cased names hold.
#include <array>
#include <string>

namespace ostrel {

inline constexpr std::array<const char*, 5> extensions_photo = {".jpg", ".bmp", ".raw", ".tif", ".gif"};
inline constexpr std::array<const char*, 5> extensions_video = {".avi", ".mpg", ".wmv", ".mov", ".raw"};

template <class Motifs>
bool contient_un(const std::string& nom, const Motifs& motifs) {
  for (const char* m : motifs)
    if (nom.find(m) != std::string::npos) return true;
  return false;
}

}  // namespace ostrel
