#include "platform/win32/TextSlot.h"

#include <cstdint>
#include <cstring>

namespace win32 {
namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are refused).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  const std::size_t left = s.size() - i;
  if (c < 0x80) return 1;
  const auto cont = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
  if (c >= 0xC2 && c <= 0xDF) return (left >= 2 && cont(i + 1)) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || !cont(i + 1) || !cont(i + 2)) return 0;
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;  // overlong
    if (c == 0xED && b(i + 1) >= 0xA0) return 0;  // surrogates
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;  // overlong
    if (c == 0xF4 && b(i + 1) >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

// Bytes [0, i) of s are valid UTF-8 and s[i..] is the start of a character cut
// short by the end of s: returns i; npos when s is anything else.
std::size_t CutShortTail(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t n = Utf8SequenceLength(s, i);
    if (n == 0) break;
    i += n;
  }
  if (i == s.size()) return std::string_view::npos;
  const std::string_view tail = s.substr(i);
  const unsigned char c = static_cast<unsigned char>(tail[0]);
  const std::size_t need = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (need == 0 || tail.size() >= need) return std::string_view::npos;
  for (std::size_t k = 1; k < tail.size(); ++k)
    if ((static_cast<unsigned char>(tail[k]) & 0xC0) != 0x80) return std::string_view::npos;
  if (tail.size() >= 2) {
    const unsigned char d = static_cast<unsigned char>(tail[1]);
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
      return std::string_view::npos;
  }
  return i;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // Plain ASCII, most of every store, eight bytes at a time.
    if (i + 8 <= s.size()) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      if ((w & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their C1 code point,
// as the system's own conversion does.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() * 2);
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x80 && c <= 0x9F)
      AppendUtf8(out, kCp1252High[c - 0x80]);
    else
      AppendUtf8(out, c);
  }
  return out;
}

// The code point of the UTF-8 sequence of length n at s[i] (a valid one).
std::uint32_t DecodeUtf8(std::string_view s, std::size_t i, std::size_t n) {
  const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[k])); };
  if (n == 1) return b(i);
  if (n == 2) return (b(i) & 0x1F) << 6 | (b(i + 1) & 0x3F);
  if (n == 3) return (b(i) & 0x0F) << 12 | (b(i + 1) & 0x3F) << 6 | (b(i + 2) & 0x3F);
  return (b(i) & 0x07) << 18 | (b(i + 1) & 0x3F) << 12 | (b(i + 2) & 0x3F) << 6 | (b(i + 3) & 0x3F);
}

// The Windows-1252 bytes of a UTF-8 text; false when a character has none.
bool Utf8ToCp1252(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    const std::uint32_t cp = DecodeUtf8(s, i, n);
    i += n;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    int found = -1;
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == cp) found = k;
    if (found < 0) return false;
    out += static_cast<char>(0x80 + found);
  }
  return true;
}

}  // namespace

std::string GetSlot(const void* field, std::size_t width) {
  if (field == nullptr || width == 0) return {};
  const char* p = static_cast<const char*>(field);
  const void* end = std::memchr(p, 0, width);
  const std::size_t len = end ? static_cast<std::size_t>(static_cast<const char*>(end) - p) : width;
  const std::string_view raw(p, len);
  if (IsValidUtf8(raw)) return std::string(raw);
  // A full slot whose last character was cut by a byte count (an earlier
  // writer of ours): UTF-8 but for that character, which is dropped.
  if (len + 1 >= width) {
    const std::size_t keep = CutShortTail(raw);
    if (keep != std::string_view::npos) return std::string(raw.substr(0, keep));
  }
  return Cp1252ToUtf8(raw);
}

void SetSlot(void* field, std::size_t width, std::string_view text) {
  if (field == nullptr || width == 0) return;
  // A NUL inside the text ends it, as it would for any reader of the slot.
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const std::string cut = CutUtf8(text, width - 1);
  char* p = static_cast<char*>(field);
  std::memcpy(p, cut.data(), cut.size());
  p[cut.size()] = '\0';
}

bool SetCp1252Slot(void* field, std::size_t width, std::string_view text) {
  if (field == nullptr || width == 0 || text.find('\0') != std::string_view::npos) return false;
  std::string bytes;
  if (!Utf8ToCp1252(text, bytes) || bytes.size() > width - 1) return false;
  char* p = static_cast<char*>(field);
  std::memcpy(p, bytes.data(), bytes.size());
  p[bytes.size()] = '\0';
  return true;
}

bool SetPathSlot(void* field, std::size_t width, std::string_view path) {
  if (field == nullptr || width == 0 || path.find('\0') != std::string_view::npos) return false;
  std::string bytes(path);
  if (bytes.size() > width - 1) {
    std::string older;
    if (!Utf8ToCp1252(path, older) || older.size() > width - 1) return false;
    // Bytes that happen to be valid UTF-8 would read back as another text.
    if (GetSlot(older.c_str(), older.size() + 1) != path) return false;
    bytes = older;
  }
  char* p = static_cast<char*>(field);
  std::memcpy(p, bytes.data(), bytes.size());
  p[bytes.size()] = '\0';
  return true;
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Walk whole characters; a byte that starts no valid sequence counts as one.
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = Utf8SequenceLength(text, i);
    if (n == 0) n = 1;
    if (i + n > maxBytes) break;
    i += n;
  }
  return std::string(text.substr(0, i));
}

}  // namespace win32
