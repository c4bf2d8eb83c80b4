#pragma once
// Kinds of the files of a workbook, by the extensions their lower-cased names hold.
#include <array>
#include <string>

#include "family/Motifs.h"

namespace ostrel {

inline constexpr std::array<const char*, 5> extensions_photo = {".jpg", ".bmp", ".raw", ".tif", ".gif"};
inline constexpr std::array<const char*, 5> extensions_video = {".avi", ".mpg", ".wmv", ".mov", ".raw"};


}  // namespace ostrel
