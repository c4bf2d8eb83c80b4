/*
 * Brings the names stored in an archive to UTF-8 and cuts them into relative path components.
 * Decoding first tries a strict UTF-8 check and falls back to a byte-by-byte Windows-1252 mapping,
 * which cannot fail. Splitting is a separate step that reports a refusal through its result, so a
 * caller must look at that result before using the components.
 */
#include "platform/zipkit/detail/EntryNames.h"

#include <cstdint>

namespace zipkit::detail {
namespace {

// Windows-1252 from 0x80 to 0x9F; the five undefined bytes keep their C1 code.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, enough for the callers here, whose largest value is 0x2122. For
// example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b < 0x80) { ++i; continue; }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) { n = 1; c = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 2; c = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 3; c = b & 0x07; }
    else return false;
    // i + n is the index of the sequence's last byte, so a sequence cut off by the end of the
    // string is refused.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

std::string DecodeEntryName(const std::string& raw, bool utf8Flag) {
  if (utf8Flag || IsValidUtf8(raw)) return raw;
  std::string out;
  out.reserve(raw.size() * 2);
  for (const char ch : raw) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else if (b < 0xA0) AppendUtf8(out, kCp1252High[b - 0x80]);
    else AppendUtf8(out, b);
  }
  return out;
}

bool SafeComponents(const std::string& name, std::vector<std::string>& components) {
  components.clear();
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  const char d = name[0];
  const bool letter = (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
  if (letter && name.size() >= 2 && name[1] == ':') return false;  // "C:x" as well as "C:\x"
  std::string part;
  // Closes the current component at a separator: "a//./b\c" gives a, b, c. After a refusal the
  // vector may still hold the components gathered before it.
  auto flush = [&]() -> bool {
    if (part == "..") return false;
    if (!part.empty() && part != ".") components.push_back(part);
    part.clear();
    return true;
  };
  for (const char c : name) {
    // A C string ends at a NUL, so a path call would see a shorter name than the one judged here.
    if (c == '\0') return false;
    if (c == '/' || c == '\\') {
      if (!flush()) return false;
    } else {
      part += c;
    }
  }
  // The last component has no separator after it and needs its own flush.
  if (!flush()) return false;
  // Names such as "./" leave nothing to write to.
  return !components.empty();
}

}  // namespace zipkit::detail
