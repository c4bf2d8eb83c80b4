#pragma once
// The EXIF orientation tag of a JPEG file: how the camera was held, so that a
// picture stored sideways can be shown upright. Both the thumbnails and the
// drawing view's open read it here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/jpeg/Export.h"
#include "platform/jpeg/Jpeg.h"

namespace jpeg {

// The tag's values: 1 upright, 2 mirrored, 3 upside down, 4 mirrored upside
// down, 5 mirrored and turned, 6 turned left (shown after a right turn),
// 7 mirrored and turned, 8 turned right (shown after a left turn).
constexpr int kUpright = 1;

// The orientation tag of the JPEG data; 1 when there is none or it cannot be read.
JPEG_API int ReadOrientationMemory(const std::uint8_t* data, std::size_t size);
JPEG_API int ReadOrientationFile(const std::string& path);

// True when the tag swaps width and height (5 to 8).
JPEG_API bool SwapsSides(int orientation);

// Where the two bytes of the tag's value lie in `data`, and their byte order;
// false when the data holds no orientation tag.
JPEG_API bool FindOrientation(const std::uint8_t* data, std::size_t size, std::size_t& offset, bool& bigEndian);
// Sets the tag to `orientation` where the data holds one; false when it holds none.
JPEG_API bool WriteOrientation(std::vector<std::uint8_t>& data, int orientation);

// The eight ways of laying a picture again, in libjpeg's own terms.
enum class Layout8 { None, FlipH, FlipV, Transpose, Transverse, Rot90, Rot180, Rot270 };

// What turns a picture stored with `orientation` upright.
JPEG_API Layout8 UprightLayout(int orientation);
// `first` and then `then`, as one layout.
JPEG_API Layout8 Compose(Layout8 first, Layout8 then);

// Lays the picture again (Rot90 is a quarter turn clockwise).
JPEG_API RgbImage Relay(const RgbImage& image, Layout8 layout);
// The picture as it is meant to be seen.
inline RgbImage Upright(const RgbImage& image, int orientation) {
  return Relay(image, UprightLayout(orientation));
}

// The JPEG file's picture encoded again at `quality`, its pixels turned upright
// as its orientation tag says and no tag written, so that it shows as the
// original did everywhere. Fails on an unreadable file, and on a picture over
// the decode limit (then `tooLarge` is set), before any large buffer is made.
JPEG_API EncodeResult ReencodeUpright(const std::string& path, int quality, bool* tooLarge = nullptr);

}  // namespace jpeg
