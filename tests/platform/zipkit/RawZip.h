#pragma once
// A tiny ZIP writer of the tests' own, independent of the kit: it stores
// entries under any bytes, flags and modes, so that the hostile archives of
// other programs can be built as they come.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zipkit_test {

inline std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : data) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

struct RawEntry {
  std::string name;  // the stored bytes
  std::string data;
  std::uint16_t flags = 0;
  std::uint16_t madeBy = 20;  // 0x03xx: Unix, whose modes sit in the upper half of `external`
  std::uint32_t external = 0;
};

inline RawEntry Link(const std::string& name, const std::string& target) {
  return {name, target, 0, 0x031E, 0120777u << 16};
}

inline void WriteRawZip(const std::string& path, const std::vector<RawEntry>& entries) {
  std::string out, central;
  auto u16 = [](std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::string& s, std::uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
  };
  for (const RawEntry& e : entries) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(e.data);
    const auto size = static_cast<std::uint32_t>(e.data.size());
    const auto nameSize = static_cast<std::uint32_t>(e.name.size());
    u32(out, 0x04034b50); u16(out, 20); u16(out, e.flags); u16(out, 0); u16(out, 0); u16(out, 0x21);
    u32(out, crc); u32(out, size); u32(out, size); u16(out, nameSize); u16(out, 0);
    out += e.name;
    out += e.data;
    u32(central, 0x02014b50); u16(central, e.madeBy); u16(central, 20); u16(central, e.flags);
    u16(central, 0); u16(central, 0); u16(central, 0x21); u32(central, crc); u32(central, size);
    u32(central, size); u16(central, nameSize); u16(central, 0); u16(central, 0); u16(central, 0);
    u16(central, 0); u32(central, e.external); u32(central, offset);
    central += e.name;
  }
  const auto start = static_cast<std::uint32_t>(out.size());
  out += central;
  u32(out, 0x06054b50); u16(out, 0); u16(out, 0);
  u16(out, static_cast<std::uint32_t>(entries.size())); u16(out, static_cast<std::uint32_t>(entries.size()));
  u32(out, static_cast<std::uint32_t>(central.size())); u32(out, start); u16(out, 0);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << out;
}

}  // namespace zipkit_test
