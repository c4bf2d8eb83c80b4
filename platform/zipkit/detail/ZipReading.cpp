/*
 * Finds an archive's central directory from the end of the file, turns its headers into entries,
 * and streams one entry's data to a descriptor. The entries from the first step drive the second:
 * their local offset, sizes, method and CRC decide where reading starts and what is accepted.
 * Reads are positioned, so the descriptor's own file position plays no part. Offsets and lengths
 * come from the archive itself and are checked against the file or buffer as parsing goes on.
 */
#include "platform/zipkit/detail/ZipReading.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <memory>

namespace zipkit::detail {
namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 50 4B reads
// as 0x4B50.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(U16(p)) | (static_cast<std::uint32_t>(U16(p + 2)) << 16);
}
std::uint64_t U64(const unsigned char* p) {
  return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

// Succeeds when the full size has been read. Short reads are continued, and reaching the end of
// the file early counts as failure.
bool ReadAt(int fd, void* data, std::size_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// A write may take fewer bytes than asked, so the rest is sent again from where it stopped.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

}  // namespace

bool ReadCentralDirectory(int fd, std::vector<CentralEntry>& entries, std::uint64_t* cdStart) {
  entries.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  if (fileSize < 22) return false;
  // The end record sits within the last 64 KiB + 22 bytes (its comment at most 65535).
  const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, 65535 + 22 + 20);
  // The extra 20 bytes leave room for the zip64 locator, which stands just before the end record.
  std::vector<unsigned char> tail(tailSize);
  if (!ReadAt(fd, tail.data(), tail.size(), fileSize - tailSize)) return false;
  // The loop lowers `at` before using it, so the first place tried is size - 22, the last where a
  // whole record fits.
  std::size_t at = tail.size() - 22 + 1;
  bool found = false;
  while (at-- > 0) {
    // The comment length must also reach exactly to the end of the file, which passes over most
    // chance matches of the signature inside a comment.
    if (U32(&tail[at]) == 0x06054b50 && at + 22 + U16(&tail[at + 20]) == tail.size()) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  std::uint64_t count = U16(&tail[at + 10]);
  std::uint64_t cdSize = U32(&tail[at + 12]);
  std::uint64_t cdOffset = U32(&tail[at + 16]);
  // With a locator present, the zip64 end record it points to replaces the count, size and offset
  // together, since the 16 and 32-bit fields may be too narrow for them.
  if (at >= 20 && U32(&tail[at - 20]) == 0x07064b50) {
    const std::uint64_t z64 = U64(&tail[at - 20 + 8]);
    unsigned char rec[56];
    if (z64 + sizeof rec > fileSize || !ReadAt(fd, rec, sizeof rec, z64) || U32(rec) != 0x06064b50)
      return false;
    count = U64(rec + 32);
    cdSize = U64(rec + 40);
    cdOffset = U64(rec + 48);
  }
  // Comparing with fileSize - cdOffset avoids a sum that could overflow. A header takes at least
  // 46 bytes, so the count is bounded by the directory's size before the loop relies on it.
  if (cdOffset > fileSize || cdSize > fileSize - cdOffset || count > cdSize / 46 + 1) return false;
  if (cdStart) *cdStart = cdOffset;
  std::vector<unsigned char> cd(static_cast<std::size_t>(cdSize));
  // An empty directory is valid: nothing is read and the result is true with no entries.
  if (cdSize > 0 && !ReadAt(fd, cd.data(), cd.size(), cdOffset)) return false;
  std::size_t p = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (p + 46 > cd.size() || U32(&cd[p]) != 0x02014b50) return false;
    const unsigned char* h = &cd[p];
    CentralEntry e;
    e.madeBy = U16(h + 4);
    e.flags = U16(h + 8);
    e.method = U16(h + 10);
    e.dosTime = U16(h + 12);
    e.dosDate = U16(h + 14);
    e.crc = U32(h + 16);
    e.compressedSize = U32(h + 20);
    e.size = U32(h + 24);
    const std::size_t nameLen = U16(h + 28), extraLen = U16(h + 30), commentLen = U16(h + 32);
    e.external = U32(h + 38);
    e.localOffset = U32(h + 42);
    if (p + 46 + nameLen + extraLen + commentLen > cd.size()) return false;
    e.rawName.assign(reinterpret_cast<const char*>(h + 46), nameLen);
    // The zip64 field holds, in this order, only the values that did not fit.
    const unsigned char* x = h + 46 + nameLen;
    for (std::size_t k = 0; k + 4 <= extraLen;) {
      const std::uint16_t id = U16(x + k), len = U16(x + k + 2);
      // A field running past the extra area ends the scan, and the entry keeps the values read so
      // far.
      if (k + 4 + len > extraLen) break;
      if (id == 0x0001) {
        std::size_t q = k + 4;
        // A value is replaced only if its 32-bit field is all ones. With size 5 and compressedSize
        // 0xFFFFFFFF, the first eight bytes therefore go to compressedSize, so the order of the
        // three calls matters.
        auto take = [&](std::uint64_t& v) {
          if (v == kMax32 && q + 8 <= k + 4 + len) {
            v = U64(x + q);
            q += 8;
          }
        };
        take(e.size);
        take(e.compressedSize);
        take(e.localOffset);
      }
      k += 4 + len;
    }
    entries.push_back(std::move(e));
    p += 46 + nameLen + extraLen + commentLen;
  }
  return true;
}

// bufferSize must be at least 2, as inflating splits the buffer into two halves. `crc` stays 0 on
// an early return and is set once the data has been read to its end.
StreamResult StreamEntryData(int fd, const CentralEntry& entry, int out, char* buffer,
                             std::size_t bufferSize, std::uint32_t& crc,
                             const std::function<bool(std::uint64_t)>& progress) {
  crc = 0;
  unsigned char local[30];
  if (!ReadAt(fd, local, sizeof local, entry.localOffset) || U32(local) != 0x04034b50)
    return StreamResult::Corrupt;
  // The name and extra lengths are taken from the local header, because they may differ from those
  // in the central directory.
  std::uint64_t offset = entry.localOffset + 30 + U16(local + 26) + U16(local + 28);
  std::uint64_t left = entry.compressedSize;
  std::uint64_t produced = 0;
  uLong sum = crc32(0L, Z_NULL, 0);
  // Stops at the first byte past the declared size: an entry lying about its
  // size never writes more than it declared.
  auto emit = [&](const char* data, std::size_t n) {
    // `produced` never passes entry.size, so the subtraction cannot wrap.
    if (n > entry.size - produced) return StreamResult::Corrupt;
    sum = crc32_z(sum, reinterpret_cast<const Bytef*>(data), n);
    produced += n;
    if (out >= 0 && !WriteAll(out, data, n)) return StreamResult::WriteFailed;
    // The piece is already written when progress is asked, so Stopped leaves partial output
    // behind.
    return progress && !progress(produced) ? StreamResult::Stopped : StreamResult::Ok;
  };

  if (entry.method == 0) {
    if (entry.compressedSize != entry.size) return StreamResult::Corrupt;
    while (left > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, bufferSize));
      if (!ReadAt(fd, buffer, n, offset)) return StreamResult::Corrupt;
      if (const StreamResult r = emit(buffer, n); r != StreamResult::Ok) return r;
      offset += n;
      left -= n;
    }
  } else if (entry.method == Z_DEFLATED) {
    z_stream z{};
    // Negative window bits select raw deflate, the form used in zip entries, without zlib's header
    // and trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return StreamResult::Corrupt;
    // Releases the inflate state on each of the returns below.
    struct End {
      z_stream* z;
      ~End() { inflateEnd(z); }
    } end{&z};
    // The compressed bytes come in through the first half of the buffer, the
    // inflated ones go out through the second.
    const std::size_t half = bufferSize / 2;
    char* in = buffer;
    char* outBuf = buffer + half;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      // Refilled only when the last input is used up, since the new bytes overwrite the same half.
      if (z.avail_in == 0 && left > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, half));
        if (!ReadAt(fd, in, n, offset)) return StreamResult::Corrupt;
        offset += n;
        left -= n;
        z.next_in = reinterpret_cast<Bytef*>(in);
        z.avail_in = static_cast<uInt>(n);
      }
      z.next_out = reinterpret_cast<Bytef*>(outBuf);
      z.avail_out = static_cast<uInt>(half);
      status = inflate(&z, Z_NO_FLUSH);
      // Z_BUF_ERROR here: the data ends before the stream does.
      if (status != Z_OK && status != Z_STREAM_END) return StreamResult::Corrupt;
      const std::size_t n = half - z.avail_out;
      // Inflate can take input without giving output yet. The loop condition then decides whether
      // to go on.
      if (n == 0) continue;
      if (const StreamResult r = emit(outBuf, n); r != StreamResult::Ok) return r;
    }
  } else {
    return StreamResult::Corrupt;  // a method the kit does not know
  }
  crc = static_cast<std::uint32_t>(sum);
  // Catches data that ends short of the declared size, which emit does not notice.
  if (produced != entry.size || crc != entry.crc) return StreamResult::Corrupt;
  return StreamResult::Ok;
}

}  // namespace zipkit::detail
