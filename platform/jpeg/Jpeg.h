#pragma once
// JPEG decoding and encoding on libjpeg, with failures returned as results:
// damaged, truncated or oversized data never ends the process.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/jpeg/Export.h"

namespace jpeg {

// The quality the picture classes use when none is chosen.
constexpr int kDefaultQuality = 90;

// Decoding at a fraction of the full size (libjpeg's DCT scaling), for thumbnails.
enum class Scale { Full = 1, Half = 2, Quarter = 4, Eighth = 8 };

// 24-bit picture, rows top-down and packed (stride = width * 3), bytes R, G, B.
struct JPEG_API RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The largest picture decoded unless a caller says otherwise: a header may
// declare any size, and the buffer follows it. Default 10000 x 10000.
JPEG_API void SetMaxDecodeSize(int width, int height);
JPEG_API int MaxDecodeWidth();
JPEG_API int MaxDecodeHeight();

struct JPEG_API DecodeOptions {
  Scale scale = Scale::Full;
  bool grayscale = false;  // decode the luminance only (still delivered as RGB)
  // Refuse pictures whose declared size is larger (0: no limit), before decoding.
  int maxWidth = MaxDecodeWidth();
  int maxHeight = MaxDecodeHeight();
};

struct JPEG_API Info {
  int width = 0;       // full size, as declared in the header
  int height = 0;
  int components = 0;  // 1 grey, 3 colour, 4 CMYK/YCCK
  bool progressive = false;
};

template <typename T>
struct Result {
  bool ok = false;
  std::string error;  // empty when ok
  T value{};
  explicit operator bool() const { return ok; }
};

using DecodeResult = Result<RgbImage>;
using InfoResult = Result<Info>;
using EncodeResult = Result<std::vector<std::uint8_t>>;

// Size of a picture decoded at `scale` from a picture of `full` pixels.
JPEG_API int ScaledSize(int full, Scale scale);

// Grey and CMYK pictures come out as RGB.
JPEG_API DecodeResult DecodeMemory(const std::uint8_t* data, std::size_t size, const DecodeOptions& options = {});
JPEG_API DecodeResult DecodeFile(const std::string& path, const DecodeOptions& options = {});

// Reads the header only.
JPEG_API InfoResult ReadInfoMemory(const std::uint8_t* data, std::size_t size);
JPEG_API InfoResult ReadInfoFile(const std::string& path);

// Quality is clamped to 1..100.
JPEG_API EncodeResult EncodeMemory(const RgbImage& image, int quality = kDefaultQuality, bool grayscale = false);
// Written to a temporary file beside `path` and renamed over it.
JPEG_API Result<bool> EncodeFile(const std::string& path, const RgbImage& image, int quality = kDefaultQuality,
                        bool grayscale = false);

}  // namespace jpeg
