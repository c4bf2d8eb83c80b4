/*
 * Builds a whole PNG in memory with no compression library. Png lays the pixels out as unfiltered
 * rows, packs them into a zlib stream of stored blocks and passes that to Chunk, which frames each
 * part with its length and checksum through Be32 and Crc32. No function keeps state: they append
 * to the vector given, so the order of calls is the order of the bytes.
 */
#pragma once
// PNG files written by hand (stored deflate blocks), for the tests that need a
// picture kind other than BMP and JPEG.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace graphics_png {

// Works bit by bit with the reflected polynomial PNG uses; the final inversion makes the result 0
// for no bytes at all.
inline std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

inline void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The length counts the data alone, but the checksum also covers the four type letters, hence the
// joined body.
inline void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Be32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Be32(out, Crc32(body.data(), body.size()));
}

// A w x h picture; `rgba` gives each pixel's red, green, blue and alpha.
inline std::vector<std::uint8_t> Png(int w, int h, const std::function<std::uint32_t(int, int)>& rgba) {
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = rgba(x, y);
      for (int s = 24; s >= 0; s -= 8) raw.push_back(static_cast<std::uint8_t>(p >> s));
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t at = 0;
  // A stored block has a 16-bit length. A 200 x 100 picture has 100 * 801 = 80100 raw bytes: one
  // block of 65535, then a last one of 14565. Testing at the end gives an empty picture its final
  // block too.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  // Adler-32 of the uncompressed bytes, which closes the zlib stream, high byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, b << 16 | a);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> ihdr;
  Be32(ihdr, static_cast<std::uint32_t>(w));
  Be32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}

// Red left half, blue right half, opaque.
inline std::vector<std::uint8_t> Halves(int w, int h) {
  return Png(w, h, [w](int x, int) { return x < w / 2 ? 0xFF0000FFu : 0x0000FFFFu; });
}

}  // namespace graphics_png
