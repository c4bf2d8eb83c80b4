/*
 * Decodes JPEG data straight into a QImage and encodes from one, with no RgbImage in between. The
 * two adapters give the codec Qt's own scan lines, so row padding needs no handling here. Decoding
 * fills a private image and moves it to the caller's only on success. Encoding chooses the row
 * layout from the image's format, converting first when no layout fits.
 */
#include "platform/jpeg/QImageCodec.h"

#include <QImage>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/jpeg/detail/Codec.h"
#include "platform/win32/Paths.h"

namespace jpeg {

namespace {

// One flag picks both the row layout and the QImage format; the two must agree or the channels
// would be misread.
class QImageTarget final : public detail::DecodeTarget {
 public:
  explicit QImageTarget(bool fourBytes) : fourBytes_(fourBytes) {}
  detail::Layout RowLayout() const noexcept override {
    return fourBytes_ ? detail::Layout::Bgrx : detail::Layout::Bgr;
  }
  bool Allocate(int width, int height) noexcept override {
    try {
      image = QImage(width, height, fourBytes_ ? QImage::Format_RGB32 : QImage::Format_BGR888);
    } catch (...) {
      return false;
    }
    // QImage reports a failed allocation with a null image rather than an exception, so both cases
    // end as false.
    return !image.isNull();
  }
  // Qt pads rows to 4 bytes: 5 pixels of BGR take 16 bytes, not 15, so rows cannot be located as
  // width * 3.
  std::uint8_t* Row(int y) noexcept override { return image.scanLine(y); }

  QImage image;

 private:
  bool fourBytes_;
};

class QImageSource final : public detail::EncodeSource {
 public:
  explicit QImageSource(const QImage& image) : image_(image) {}
  // constScanLine reads without detaching, so a shared image is not copied.
  const std::uint8_t* Row(int y) const noexcept override { return image_.constScanLine(y); }

 private:
  const QImage& image_;
};

}  // namespace

std::string DecodeToQImage(const std::uint8_t* data, std::size_t size, const DecodeOptions& options,
                           QImage& out, bool fourBytes) {
  if (!data || size == 0) return "Damaged JPEG data: empty input";
  detail::Input input;
  input.data = data;
  input.size = size;
  QImageTarget target(fourBytes);
  std::string why = detail::Decode(input, options, target);
  if (why.empty()) out = std::move(target.image);
  return why;
}

std::string DecodeFileToQImage(const std::string& path, const DecodeOptions& options, QImage& out, bool fourBytes) {
  std::FILE* file = std::fopen(win32::MapPath(path).c_str(), "rb");
  if (!file) return "Cannot open '" + path + "': " + std::strerror(errno);
  detail::Input input;
  input.file = file;
  QImageTarget target(fourBytes);
  std::string why = detail::Decode(input, options, target);
  std::fclose(file);
  if (why.empty()) out = std::move(target.image);
  return why;
}

EncodeResult EncodeQImage(const QImage& image, int quality, bool grayscale) {
  EncodeResult result;
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    result.error = "Cannot encode an empty picture";
    return result;
  }
  detail::Layout layout;
  // Lives outside the switch because source may point to it until the encoding is done.
  QImage converted;
  const QImage* source = &image;
  switch (image.format()) {
    case QImage::Format_BGR888:
      layout = detail::Layout::Bgr;
      break;
    case QImage::Format_RGB888:
      layout = detail::Layout::Rgb;
      break;
    case QImage::Format_RGB32:
      layout = detail::Layout::Bgrx;
      break;
    default:
      // Takes in palette, grey and alpha formats, among others, at the cost of a second full
      // picture in memory.
      converted = image.convertToFormat(QImage::Format_BGR888);
      if (converted.isNull()) {
        result.error = "Out of memory";
        return result;
      }
      source = &converted;
      layout = detail::Layout::Bgr;
      break;
  }
  QImageSource rows(*source);
  result.error = detail::Encode(source->width(), source->height(), layout, rows, quality, grayscale,
                                result.value);
  result.ok = result.error.empty();
  return result;
}

}  // namespace jpeg
