#pragma once
// Comparison of names without regard to case, as the original's file system
// did it (letters folded to upper case; ASCII, Latin, Greek and Cyrillic).
#include <string>
#include <string_view>

#include "platform/win32/Export.h"

namespace win32 {

// The code points of a UTF-8 text folded to upper case; a byte that is no
// valid UTF-8 stands for itself (Latin-1), so every text has a folding.
WIN32_API std::u32string FoldCase(std::string_view text);

// <0, 0, >0 without regard to case.
WIN32_API int CompareNoCase(std::string_view a, std::string_view b);
WIN32_API bool SameNoCase(std::string_view a, std::string_view b);

}  // namespace win32
