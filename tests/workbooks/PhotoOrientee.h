#pragma once
// A JPEG photo as a camera writes it, with an EXIF orientation tag.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace ostrel_test {

// A JPEG file of `b`, with an EXIF orientation tag when `orientation` is above 0.
inline void ecrit_jpeg(const std::filesystem::path& p, TBitmap& b, int orientation = 0) {
  TJPEGImage j;
  j.Assign(&b);
  std::vector<std::uint8_t> octets;
  j.SaveToStream(octets);
  if (orientation > 0) {
    const std::uint8_t exif[] = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                                 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                                 static_cast<std::uint8_t>(orientation), 0, 0, 0, 0, 0, 0, 0};
    octets.insert(octets.begin() + 2, std::begin(exif), std::end(exif));
  }
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
}

}  // namespace ostrel_test
