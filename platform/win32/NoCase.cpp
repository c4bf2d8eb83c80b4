/*
 * Compares UTF-8 text without regard to case by decoding it to code points and raising each to
 * upper case. FoldCase does both in one pass through Upper, and the two comparisons work on its
 * results. The mapping is built in, so the process locale has no influence.
 */
#include "platform/win32/NoCase.h"

namespace win32 {
namespace {

// Maps one character to one, so a folded string never grows. In the paired ranges the parity of
// the capital differs: 0x101 goes to 0x100, but 0x13A to 0x139.
char32_t Upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c == 0xB5) return 0x39C;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x137) return (c % 2 == 1) ? c - 1 : c;
  if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
  if (c >= 0x14A && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
  if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
  // Final sigma folds to the same capital as 0x3C3 does below.
  if (c == 0x3C2) return 0x3A3;
  if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

}  // namespace

// A byte that starts no valid sequence stands as a character of its own, so malformed input still
// folds: a lone 0xE9 becomes 0xC9.
std::u32string FoldCase(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const auto cont = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = byte(i);
    char32_t cp = c;
    std::size_t len = 1;
    if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
      cp = ((c & 0x1F) << 6) | (byte(i + 1) & 0x3F);
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
      cp = ((c & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
      // Overlong forms and surrogates are refused; E0 80 80 would decode to 0, so 0xE0 is taken
      // alone and decoding resumes at the next byte.
      len = (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) ? 3 : 1;
      if (len == 1) cp = c;
    } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((c & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
           (byte(i + 3) & 0x3F);
      len = (cp >= 0x10000 && cp <= 0x10FFFF) ? 4 : 1;
      if (len == 1) cp = c;
    }
    out.push_back(Upper(cp));
    i += len;
  }
  return out;
}

// Order follows the upper-case code points: "ab" comes before "a_", since 'B' is 0x42 and '_' is
// 0x5F.
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::u32string fa = FoldCase(a), fb = FoldCase(b);
  return fa < fb ? -1 : (fb < fa ? 1 : 0);
}

bool SameNoCase(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

}  // namespace win32
