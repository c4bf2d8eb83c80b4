#pragma once
// Entry names: reading them from archives of any origin and judging them before
// anything is written under the extraction folder.
#include <string>
#include <vector>

namespace zipkit::detail {

// The stored bytes of a name as UTF-8: kept when flagged UTF-8 or valid UTF-8,
// else read as Windows-1252 (the code page of the original's archives).
std::string DecodeEntryName(const std::string& raw, bool utf8Flag);

// Splits a name on "/" and "\" into its components, dropping empty and "."
// ones. False for a name that must never be written: empty, absolute, with a
// drive letter or with a ".." component.
bool SafeComponents(const std::string& name, std::vector<std::string>& components);

bool IsValidUtf8(const std::string& s);

}  // namespace zipkit::detail
