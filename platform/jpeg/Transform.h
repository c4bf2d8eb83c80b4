#pragma once
// Quarter turns of JPEG files without losing what the file holds: the
// compressed blocks are moved, not decoded and compressed again, whenever the
// picture's size allows it; otherwise the picture is decoded, turned and
// compressed again at a high quality with its metadata segments kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/jpeg/Export.h"
#include "platform/jpeg/Jpeg.h"

namespace jpeg {

enum class QuarterTurn { Left, Right };

// The quality of the compression when the blocks cannot be moved.
constexpr int kTurnQuality = 95;

struct Turned {
  std::vector<std::uint8_t> bytes;
  bool lossless = false;  // the blocks were moved as they were
};

// The picture is first laid as its orientation tag says, then turned; the tag
// is set back to upright, so every viewer shows the same picture.
JPEG_API Result<Turned> TurnMemory(const std::uint8_t* data, std::size_t size, QuarterTurn turn,
                          int quality = kTurnQuality);
// The same on a file, written to a temporary file beside it and renamed over
// it: a failure leaves the file as it was.
JPEG_API Result<Turned> TurnFile(const std::string& path, QuarterTurn turn, int quality = kTurnQuality);

}  // namespace jpeg
