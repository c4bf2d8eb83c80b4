#pragma once
// JPEG straight into and out of a QImage, for the picture classes of platform/vcl.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/jpeg/Export.h"
#include "platform/jpeg/Jpeg.h"

class QImage;

namespace jpeg {

// Decodes into `out` as QImage::Format_BGR888 (Format_RGB32 when `fourBytes`).
// Empty string on success, else the reason; `out` is left untouched on failure.
JPEG_API std::string DecodeToQImage(const std::uint8_t* data, std::size_t size, const DecodeOptions& options,
                           QImage& out, bool fourBytes = false);
// The same from a file, read a piece at a time: the file is never held whole.
JPEG_API std::string DecodeFileToQImage(const std::string& path, const DecodeOptions& options, QImage& out,
                                        bool fourBytes = false);

// BGR888, RGB32 and RGB888 are encoded as they are; other formats are converted first.
JPEG_API EncodeResult EncodeQImage(const QImage& image, int quality = kDefaultQuality, bool grayscale = false);

}  // namespace jpeg
