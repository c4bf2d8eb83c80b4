#pragma once
// Whole-record reading and writing of the fixed-size stores.
#include <cstddef>
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

enum class StoreRead {
  Read,     // the file was there; min(size, file length) bytes were copied
  Created,  // the file was missing and has been created empty; nothing copied
  Failed    // it could be neither opened nor created; nothing copied
};

// Reads at most `size` bytes from the start of the file into `image`; bytes the
// file does not supply keep what `image` held. Never changes the file's size
// except by creating a missing file empty (mode 0600). `path` goes through MapPath.
WIN32_API StoreRead ReadStore(const std::string& path, void* image, std::size_t size);

// Writes `size` bytes to a temporary file beside `path` and renames it over the
// old one, so a failed write leaves the old file whole. A new store is made
// 0600; an existing one keeps its mode. False on failure.
WIN32_API bool WriteStore(const std::string& path, const void* data, std::size_t size);

}  // namespace win32
