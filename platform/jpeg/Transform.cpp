#include "platform/jpeg/Transform.h"

#include <turbojpeg.h>

#include <cstring>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/Orientation.h"
#include "platform/win32/Paths.h"

namespace jpeg {

namespace {

int OpTurbo(Layout8 l) {
  switch (l) {
    case Layout8::None: return TJXOP_NONE;
    case Layout8::FlipH: return TJXOP_HFLIP;
    case Layout8::FlipV: return TJXOP_VFLIP;
    case Layout8::Transpose: return TJXOP_TRANSPOSE;
    case Layout8::Transverse: return TJXOP_TRANSVERSE;
    case Layout8::Rot90: return TJXOP_ROT90;
    case Layout8::Rot180: return TJXOP_ROT180;
    case Layout8::Rot270: return TJXOP_ROT270;
  }
  return TJXOP_NONE;
}

// Moves the compressed blocks; false when the size does not allow it without
// losing the last partial blocks, or the data cannot be read.
bool MoveBlocks(const std::uint8_t* data, std::size_t size, Layout8 layout, std::vector<std::uint8_t>& out) {
  tjhandle h = tjInitTransform();
  if (!h) return false;
  tjtransform t{};
  t.op = OpTurbo(layout);
  // Every marker is copied (the default); a partial block refuses the move.
  t.options = TJXOPT_PERFECT;
  unsigned char* dst = nullptr;
  unsigned long dstSize = 0;
  const int r = tjTransform(h, data, static_cast<unsigned long>(size), 1, &dst, &dstSize, &t, 0);
  const bool ok = r == 0 && dst && dstSize > 0;
  if (ok) out.assign(dst, dst + dstSize);
  if (dst) tjFree(dst);
  tjDestroy(h);
  return ok;
}

// The metadata segments of `data` (APP1 to APP15 and comments), as they are.
// APP0 is the encoder's own; APP14 describes a colour transform that a new
// compression does not have.
std::vector<std::uint8_t> Metadata(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> kept;
  std::size_t p = 2;
  while (p + 4 <= size && data[p] == 0xFF) {
    const std::uint8_t m = data[p + 1];
    if (m == 0xFF) {
      ++p;
      continue;
    }
    if (m == 0xDA || m == 0xD9) break;
    const std::size_t length = std::size_t(data[p + 2]) << 8 | data[p + 3];
    if (length < 2 || p + 2 + length > size) break;
    if ((m >= 0xE1 && m <= 0xEF && m != 0xEE) || m == 0xFE)
      kept.insert(kept.end(), data + p, data + p + 2 + length);
    p += 2 + length;
  }
  return kept;
}

// Puts `segments` after the SOI and APP0 of a freshly compressed picture.
void Insert(std::vector<std::uint8_t>& jpeg, const std::vector<std::uint8_t>& segments) {
  if (segments.empty() || jpeg.size() < 4) return;
  std::size_t at = 2;
  if (jpeg[2] == 0xFF && jpeg[3] == 0xE0 && jpeg.size() >= 6)
    at = 4 + (std::size_t(jpeg[4]) << 8 | jpeg[5]);
  jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(at), segments.begin(), segments.end());
}

template <typename T>
Result<T> Failure(std::string why) {
  Result<T> r;
  r.error = std::move(why);
  return r;
}

}  // namespace

Result<Turned> TurnMemory(const std::uint8_t* data, std::size_t size, QuarterTurn turn, int quality) {
  const int orientation = ReadOrientationMemory(data, size);
  const Layout8 layout =
      Compose(UprightLayout(orientation), turn == QuarterTurn::Right ? Layout8::Rot90 : Layout8::Rot270);
  Result<Turned> r;
  if (layout == Layout8::None) {
    // Laid upright by its tag, the picture is already turned: only the tag changes.
    r.value.bytes.assign(data, data + size);
    r.value.lossless = true;
  } else if (MoveBlocks(data, size, layout, r.value.bytes)) {
    r.value.lossless = true;
  } else {
    const DecodeResult decoded = DecodeMemory(data, size);
    if (!decoded) return Failure<Turned>(decoded.error);
    EncodeResult encoded = EncodeMemory(Relay(decoded.value, layout), quality);
    if (!encoded) return Failure<Turned>(encoded.error);
    r.value.bytes = std::move(encoded.value);
    Insert(r.value.bytes, Metadata(data, size));
  }
  WriteOrientation(r.value.bytes, kUpright);
  r.ok = true;
  return r;
}

Result<Turned> TurnFile(const std::string& path, QuarterTurn turn, int quality) {
  const std::string native = win32::MapPath(path);
  std::vector<std::uint8_t> bytes;
  std::string why = ReadWholeFile(native, bytes);
  if (!why.empty()) return Failure<Turned>(why);
  Result<Turned> r = TurnMemory(bytes.data(), bytes.size(), turn, quality);
  if (!r) return r;
  why = WriteFileAtomically(native, r.value.bytes.data(), r.value.bytes.size());
  if (!why.empty()) return Failure<Turned>(why);
  return r;
}

}  // namespace jpeg
