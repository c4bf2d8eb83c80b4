#pragma once
// The libjpeg sessions behind the public decoders and encoders. Pixels go to and
// come from the caller's rows, so a picture is never copied twice.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/jpeg/Jpeg.h"

namespace jpeg::detail {

// Byte order of a row: R,G,B / B,G,R / B,G,R,0xFF.
enum class Layout { Rgb, Bgr, Bgrx };
int BytesPerPixel(Layout layout);

// Either a memory buffer or an open file.
struct Input {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = nullptr;
};

class DecodeTarget {
 public:
  virtual ~DecodeTarget() = default;
  virtual Layout RowLayout() const noexcept = 0;
  // Called once with the output size; false when the memory cannot be had.
  virtual bool Allocate(int width, int height) noexcept = 0;
  virtual std::uint8_t* Row(int y) noexcept = 0;
};

class EncodeSource {
 public:
  virtual ~EncodeSource() = default;
  virtual const std::uint8_t* Row(int y) const noexcept = 0;
};

// Each returns an empty string on success, else the reason.
std::string Decode(const Input& input, const DecodeOptions& options, DecodeTarget& target);
std::string ReadInfo(const Input& input, Info& info);
std::string Encode(int width, int height, Layout layout, const EncodeSource& source, int quality,
                   bool grayscale, std::vector<std::uint8_t>& out);

}  // namespace jpeg::detail
