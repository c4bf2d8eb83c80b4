/*
 * Converts between JPEG data, in memory or in a file, and packed RGB pictures by lending row
 * pointers to the codec in detail. For decoding, a buffer or an open file is wrapped in a
 * detail::Input and the pixels land in the result through RgbTarget; for encoding, RgbSource hands
 * out the rows. The codec reports failure as text, and an empty text becomes ok. The default size
 * limits are shared by the whole process and read when a DecodeOptions is built, so a later change
 * leaves existing options alone.
 */
#include "platform/jpeg/Jpeg.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/detail/Codec.h"
#include "platform/win32/Paths.h"

namespace jpeg {

namespace {

// Writes through a reference, so the image must outlive it. Allocate has to succeed before Row is
// called, because rows are located with the width it stores.
class RgbTarget final : public detail::DecodeTarget {
 public:
  explicit RgbTarget(RgbImage& image) : image_(image) {}
  detail::Layout RowLayout() const noexcept override { return detail::Layout::Rgb; }
  bool Allocate(int width, int height) noexcept override {
    try {
      // The width is widened first, so 40000 x 40000 x 3 does not overflow an int. Running out of
      // memory becomes false because an exception may not leave a noexcept function.
      image_.pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    image_.width = width;
    image_.height = height;
    return true;
  }
  std::uint8_t* Row(int y) noexcept override {
    return image_.pixels.data() + static_cast<std::size_t>(y) * image_.width * 3;
  }

 private:
  RgbImage& image_;
};

// Does no bounds check of its own: EncodeMemory compares the buffer with the declared size before
// building one.
class RgbSource final : public detail::EncodeSource {
 public:
  explicit RgbSource(const RgbImage& image) : image_(image) {}
  const std::uint8_t* Row(int y) const noexcept override {
    return image_.pixels.data() + static_cast<std::size_t>(y) * image_.width * 3;
  }

 private:
  const RgbImage& image_;
};

template <typename T>
Result<T> Failure(std::string why) {
  Result<T> r;
  r.error = std::move(why);
  return r;
}

// Runs `work` on the open file; the file is closed whatever happens.
template <typename T, typename Work>
Result<T> WithFile(const std::string& path, Work work) {
  // Only the opening uses the mapped path; the error text keeps the path as the caller gave it.
  const std::string native = win32::MapPath(path);
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (!file) return Failure<T>("Cannot open '" + path + "': " + std::strerror(errno));
  detail::Input input;
  input.file = file;
  Result<T> result = work(input);
  std::fclose(file);
  return result;
}

DecodeResult DecodeInput(const detail::Input& input, const DecodeOptions& options) {
  DecodeResult result;
  RgbTarget target(result.value);
  result.error = detail::Decode(input, options, target);
  result.ok = result.error.empty();
  // A decode that fails midway may have filled some rows, so the partial picture is dropped.
  if (!result.ok) result.value = RgbImage{};
  return result;
}

InfoResult InfoInput(const detail::Input& input) {
  InfoResult result;
  result.error = detail::ReadInfo(input, result.value);
  result.ok = result.error.empty();
  return result;
}

}  // namespace

namespace {
std::atomic<int> maxDecodeWidth{10000};
std::atomic<int> maxDecodeHeight{10000};
}  // namespace

void SetMaxDecodeSize(int width, int height) {
  // Kept at 1 or more because 0 means no limit in DecodeOptions: a width of 0 here gives a limit
  // of 1.
  maxDecodeWidth.store(width > 0 ? width : 1);
  maxDecodeHeight.store(height > 0 ? height : 1);
}
int MaxDecodeWidth() { return maxDecodeWidth.load(); }
int MaxDecodeHeight() { return maxDecodeHeight.load(); }

int ScaledSize(int full, Scale scale) {
  const int d = static_cast<int>(scale);
  // Rounds up so that a partial last block still counts: 1001 at Eighth gives (1001 + 7) / 8 =
  // 126.
  return full <= 0 ? 0 : (full + d - 1) / d;
}

DecodeResult DecodeMemory(const std::uint8_t* data, std::size_t size, const DecodeOptions& options) {
  if (!data || size == 0) return Failure<RgbImage>("Damaged JPEG data: empty input");
  detail::Input input;
  input.data = data;
  input.size = size;
  return DecodeInput(input, options);
}

DecodeResult DecodeFile(const std::string& path, const DecodeOptions& options) {
  return WithFile<RgbImage>(path, [&](const detail::Input& in) { return DecodeInput(in, options); });
}

InfoResult ReadInfoMemory(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0) return Failure<Info>("Damaged JPEG data: empty input");
  detail::Input input;
  input.data = data;
  input.size = size;
  return InfoInput(input);
}

InfoResult ReadInfoFile(const std::string& path) {
  return WithFile<Info>(path, [](const detail::Input& in) { return InfoInput(in); });
}

EncodeResult EncodeMemory(const RgbImage& image, int quality, bool grayscale) {
  // A shorter buffer would make RgbSource point past its end: 10 x 10 needs 300 bytes. A longer
  // one is accepted and its tail ignored.
  if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 3)
    return Failure<std::vector<std::uint8_t>>("Cannot encode an empty or incomplete picture");
  EncodeResult result;
  RgbSource source(image);
  result.error = detail::Encode(image.width, image.height, detail::Layout::Rgb, source, quality, grayscale,
                                result.value);
  result.ok = result.error.empty();
  return result;
}

Result<bool> EncodeFile(const std::string& path, const RgbImage& image, int quality, bool grayscale) {
  // Encoded whole in memory first, so a failed encoding leaves the file at the path untouched.
  EncodeResult encoded = EncodeMemory(image, quality, grayscale);
  if (!encoded) return Failure<bool>(encoded.error);
  std::string why = WriteFileAtomically(win32::MapPath(path), encoded.value.data(), encoded.value.size());
  if (!why.empty()) return Failure<bool>(why);
  Result<bool> done;
  done.ok = done.value = true;
  return done;
}

}  // namespace jpeg
