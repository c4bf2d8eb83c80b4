#pragma once
// Reading archives straight on zlib: the central directory (zip64 included)
// and the streaming of one entry through a large buffer, its CRC-32 computed
// in the same pass. minizip's reader is not used: the Debian build reads zip64
// sizes wrongly on 64-bit systems.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zipkit::detail {

struct CentralEntry {
  std::string rawName;
  std::uint16_t madeBy = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t dosTime = 0;
  std::uint16_t dosDate = 0;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t size = 0;
  std::uint32_t external = 0;
  std::uint64_t localOffset = 0;
};

// False when `fd` holds no readable central directory.
// `cdStart` receives where the central directory begins.
bool ReadCentralDirectory(int fd, std::vector<CentralEntry>& entries, std::uint64_t* cdStart = nullptr);

enum class StreamResult { Ok, Corrupt, WriteFailed, Stopped };

// Reads the entry's data, inflating it when deflated, and writes it to `out`
// (nothing with -1); checks its size and CRC. `crc` receives the CRC of what was read.
// `progress`, when set, hears the bytes produced after each piece; its false stops.
StreamResult StreamEntryData(int fd, const CentralEntry& entry, int out, char* buffer,
                             std::size_t bufferSize, std::uint32_t& crc,
                             const std::function<bool(std::uint64_t)>& progress = {});

}  // namespace zipkit::detail
