#pragma once
// Whole-file reading and replacing, for the picture files. Paths are native.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/jpeg/Export.h"

namespace jpeg {

// Reads the whole file into `bytes` (at most `maxBytes`); empty string on success,
// else the reason.
JPEG_API std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                          std::size_t maxBytes = std::size_t(1) << 30);

// win32::WriteFileAtomically, with the reason of a failure: empty string on success.
JPEG_API std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace jpeg
