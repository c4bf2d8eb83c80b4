#pragma once
// Zero-terminated 8-bit text fields of fixed width inside store records.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32/Export.h"

namespace win32 {

// The text up to the terminator (or the whole field). UTF-8 is taken as is;
// bytes that are not valid UTF-8 are read as Windows-1252 (an older store),
// except a slot filled to its last byte that is UTF-8 but for a character cut
// short at its end: that character is dropped.
WIN32_API std::string GetSlot(const void* field, std::size_t width);

// Writes `text` and a terminator; a text longer than width-1 bytes is cut at a
// UTF-8 character boundary. Bytes after the terminator are left as they were.
WIN32_API void SetSlot(void* field, std::size_t width, std::string_view text);

// Writes a path or file name, which must never be cut: false, and the field
// left as it was, when it does not fit. A name too long in UTF-8 that fits in
// Windows-1252 (an older store's path read back) is written in Windows-1252,
// which GetSlot reads back as the same text.
WIN32_API bool SetPathSlot(void* field, std::size_t width, std::string_view path);

// Writes `text` in the Windows Western code page (Windows-1252), as the
// original's other programs read their records: false, and the field left as
// it was, when a character has no such byte or the text does not fit whole.
WIN32_API bool SetCp1252Slot(void* field, std::size_t width, std::string_view text);

// Cuts a UTF-8 text to at most maxBytes bytes at a character boundary.
WIN32_API std::string CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace win32
