/*
 * Finds the EXIF orientation in JPEG bytes, and works out and applies the flip or turn that makes
 * a picture upright. FindOrientation walks the marker segments and yields the position of the two
 * value bytes; reading and writing both start from it, so a tag is changed in place and the data
 * keeps its length. Layouts are combined as small matrices, while Relay moves the actual pixels.
 * ReencodeUpright joins these to the decoder and encoder. An absent or unusable tag reads as
 * upright.
 */
#include "platform/jpeg/Orientation.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/win32/Paths.h"

namespace jpeg {

namespace {

// The TIFF header decides the order: bytes 01 12 give 0x0112 when big, 0x1201 otherwise.
std::uint16_t U16(const std::uint8_t* p, bool big) {
  return big ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
}

std::uint32_t U32(const std::uint8_t* p, bool big) {
  return big ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3])
             : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
}

// The tag in one APP1 segment's body (after its length bytes).
bool InExif(const std::uint8_t* body, std::size_t n, std::size_t base, std::size_t& offset, bool& big) {
  static const std::uint8_t kExif[6] = {'E', 'x', 'i', 'f', 0, 0};
  // 14 is the 6 bytes of the Exif mark plus the 8 of the TIFF header, so the fixed reads below
  // stay inside the segment.
  if (n < 14 || std::memcmp(body, kExif, 6) != 0) return false;
  const std::uint8_t* tiff = body + 6;
  const std::size_t t = n - 6;
  if (tiff[0] == 'I' && tiff[1] == 'I')
    big = false;
  else if (tiff[0] == 'M' && tiff[1] == 'M')
    big = true;
  else
    return false;
  if (U16(tiff + 2, big) != 42) return false;
  const std::uint32_t ifd = U32(tiff + 4, big);
  // The first test must come first: t - ifd is unsigned and would wrap round for an offset past
  // the end.
  if (ifd > t || t - ifd < 2) return false;
  const std::uint16_t count = U16(tiff + ifd, big);
  for (std::uint32_t k = 0; k < count; ++k) {
    // Entries of 12 bytes follow the 2-byte count: with ifd = 8, entry 1 starts at 8 + 2 + 12 =
    // 22.
    const std::size_t e = ifd + 2 + std::size_t(12) * k;
    if (e + 12 > t) return false;
    if (U16(tiff + e, big) != 0x0112) continue;
    // A SHORT with one value, held in the entry itself.
    if (U16(tiff + e + 2, big) != 3 || U32(tiff + e + 4, big) != 1) return false;
    // Turns a position in the TIFF block into one in the whole data, skipping the entry's tag,
    // type and count (8 bytes). With the segment first in the file, base is 6; ifd = 8 and k = 0
    // give e = 10 and offset 6 + 6 + 10 + 8 = 30.
    offset = base + 6 + e + 8;
    return true;
  }
  return false;
}

// 2x2 matrices on centred coordinates (y down): the eight layouts form a group.
using Matrice = std::array<int, 4>;

// Held by rows: x' = m0 x + m1 y, y' = m2 x + m3 y. With Rot90 the top (0, -1) goes to (1, 0), the
// right side, hence clockwise.
Matrice MatriceDe(Layout8 l) {
  switch (l) {
    case Layout8::None: return {1, 0, 0, 1};
    case Layout8::FlipH: return {-1, 0, 0, 1};
    case Layout8::FlipV: return {1, 0, 0, -1};
    case Layout8::Rot180: return {-1, 0, 0, -1};
    case Layout8::Transpose: return {0, 1, 1, 0};
    case Layout8::Transverse: return {0, -1, -1, 0};
    case Layout8::Rot90: return {0, -1, 1, 0};
    case Layout8::Rot270: return {0, 1, -1, 0};
  }
  return {1, 0, 0, 1};
}

}  // namespace

bool FindOrientation(const std::uint8_t* data, std::size_t size, std::size_t& offset, bool& bigEndian) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  std::size_t p = 2;
  while (p + 4 <= size) {
    if (data[p] != 0xFF) return false;
    const std::uint8_t marker = data[p + 1];
    if (marker == 0xFF) {  // fill byte
      ++p;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // the picture begins: no more metadata
    const std::size_t length = std::size_t(data[p + 2]) << 8 | data[p + 3];
    // The length counts its own two bytes; a smaller value would make length - 2 wrap round in the
    // call below.
    if (length < 2 || p + 2 + length > size) return false;
    // An APP1 segment without the tag does not end the search, since other metadata may use the
    // same marker.
    if (marker == 0xE1 && InExif(data + p + 4, length - 2, p + 4, offset, bigEndian)) return true;
    p += 2 + length;
  }
  return false;
}

int ReadOrientationMemory(const std::uint8_t* data, std::size_t size) {
  std::size_t offset = 0;
  bool big = false;
  if (!FindOrientation(data, size, offset, big)) return kUpright;
  const int v = U16(data + offset, big);
  return v >= 1 && v <= 8 ? v : kUpright;
}

int ReadOrientationFile(const std::string& path) {
  std::FILE* f = std::fopen(win32::MapPath(path).c_str(), "rb");
  if (!f) return kUpright;
  // The metadata segments come first and are at most 64 KB each.
  std::vector<std::uint8_t> head(std::size_t(1) << 18);
  const std::size_t n = std::fread(head.data(), 1, head.size(), f);
  std::fclose(f);
  return ReadOrientationMemory(head.data(), n);
}

bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

bool WriteOrientation(std::vector<std::uint8_t>& data, int orientation) {
  std::size_t offset = 0;
  bool big = false;
  if (!FindOrientation(data.data(), data.size(), offset, big)) return false;
  const auto v = static_cast<std::uint16_t>(orientation);
  // Keeps the file's byte order: 6 is stored as 00 06 when big, as 06 00 otherwise.
  data[offset] = static_cast<std::uint8_t>(big ? v >> 8 : v & 0xFF);
  data[offset + 1] = static_cast<std::uint8_t>(big ? v & 0xFF : v >> 8);
  return true;
}

Layout8 UprightLayout(int orientation) {
  switch (orientation) {
    case 2: return Layout8::FlipH;
    case 3: return Layout8::Rot180;
    case 4: return Layout8::FlipV;
    case 5: return Layout8::Transpose;
    case 6: return Layout8::Rot90;
    case 7: return Layout8::Transverse;
    case 8: return Layout8::Rot270;
    default: return Layout8::None;
  }
}

Layout8 Compose(Layout8 first, Layout8 then) {
  const Matrice a = MatriceDe(first), b = MatriceDe(then);
  // The product is b times a, because the layout applied first stands on the right. Order matters:
  // FlipH then Rot90 gives {0, -1, -1, 0}, Transverse, while Rot90 then FlipH gives Transpose.
  const Matrice p = {b[0] * a[0] + b[1] * a[2], b[0] * a[1] + b[1] * a[3], b[2] * a[0] + b[3] * a[2],
                     b[2] * a[1] + b[3] * a[3]};
  for (Layout8 l : {Layout8::None, Layout8::FlipH, Layout8::FlipV, Layout8::Transpose, Layout8::Transverse,
                    Layout8::Rot90, Layout8::Rot180, Layout8::Rot270})
    if (MatriceDe(l) == p) return l;
  return Layout8::None;
}

RgbImage Relay(const RgbImage& image, Layout8 layout) {
  if (layout == Layout8::None || image.Empty()) return image;
  const int w = image.width, h = image.height;
  const bool swap = layout == Layout8::Transpose || layout == Layout8::Transverse ||
                    layout == Layout8::Rot90 || layout == Layout8::Rot270;
  RgbImage out;
  out.width = swap ? h : w;
  out.height = swap ? w : h;
  out.pixels.resize(image.pixels.size());
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = image.pixels.data() + std::size_t(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      // (tx, ty) is where the source pixel lands. For a 3 x 2 picture under Rot90 the result is 2
      // x 3, and pixel (0, 0) goes to (2 - 1 - 0, 0) = (1, 0), the top right corner.
      int tx = x, ty = y;
      switch (layout) {
        case Layout8::None: break;
        case Layout8::FlipH: tx = w - 1 - x; break;
        case Layout8::FlipV: ty = h - 1 - y; break;
        case Layout8::Rot180: tx = w - 1 - x; ty = h - 1 - y; break;
        case Layout8::Transpose: tx = y; ty = x; break;
        case Layout8::Transverse: tx = h - 1 - y; ty = w - 1 - x; break;
        case Layout8::Rot90: tx = h - 1 - y; ty = x; break;
        case Layout8::Rot270: tx = y; ty = w - 1 - x; break;
      }
      std::memcpy(out.pixels.data() + (std::size_t(ty) * out.width + tx) * 3, src + 3 * x, 3);
    }
  }
  return out;
}

EncodeResult ReencodeUpright(const std::string& path, int quality, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  const DecodeOptions options;
  const DecodeResult decoded = DecodeFile(path, options);
  if (!decoded) {
    // The decoder returns only text, so the header is read again to tell a picture over the limit
    // from a damaged one. The same options object serves both, so the limits compared are those
    // the decode used.
    const InfoResult info = ReadInfoFile(path);
    if (tooLarge && info && (info.value.width > options.maxWidth || info.value.height > options.maxHeight))
      *tooLarge = true;
    EncodeResult failed;
    failed.error = decoded.error;
    return failed;
  }
  const int orientation = ReadOrientationFile(path);
  // Skips Upright, which would copy the whole picture unchanged.
  if (orientation == kUpright) return EncodeMemory(decoded.value, quality);
  return EncodeMemory(Upright(decoded.value, orientation), quality);
}

}  // namespace jpeg
