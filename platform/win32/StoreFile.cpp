#include "platform/win32/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/win32/Paths.h"
#include "platform/win32/detail/NativeFolders.h"
#include "platform/win32/detail/AtomicWrite.h"

namespace win32 {
namespace {
// Stores hold mail bodies, addresses and settings: a new one is the user's alone.
constexpr unsigned kStoreMode = 0600;

// The store opened for reading, or created empty when missing (`result` then
// says so and no descriptor is returned).
int OpenStore(const std::string& path, StoreRead& result) {
  const std::string native = MapPath(path);
  result = StoreRead::Read;
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    EnsureParentFolder(path);
    fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kStoreMode);
    if (fd >= 0) {
      ::close(fd);
      result = StoreRead::Created;
      return -1;
    }
    if (errno != EEXIST) {
      result = StoreRead::Failed;
      return -1;
    }
    fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);  // made meanwhile by another program
  }
  if (fd < 0) result = StoreRead::Failed;
  return fd;
}

// At most `size` bytes from the start of `fd`, which it closes; false on a read error.
bool ReadAll(int fd, unsigned char* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  bool ok = true;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return ok;
}

struct FreeBytes {
  void operator()(unsigned char* p) const { std::free(p); }
};

}  // namespace

// Read into a buffer first, so a read error leaves the image as it was. Not
// zeroed: only what was read is used (the history is 18 MB, read at every start).
StoreRead ReadStore(const std::string& path, void* image, std::size_t size) {
  StoreRead result;
  const int fd = OpenStore(path, result);
  if (fd < 0) return result;
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::size_t got = 0;
  if (!ReadAll(fd, buffer.get(), size, got)) return StoreRead::Failed;
  if (got > 0) std::memcpy(image, buffer.get(), got);
  return StoreRead::Read;
}

namespace {

using Bytes = std::unique_ptr<unsigned char, FreeBytes>;

// A store read ahead on a worker thread, and the identity of the file it read.
struct ReadAhead {
  std::string path;  // absolute, native
  std::size_t size = 0;
  std::future<std::pair<Bytes, struct stat>> bytes;  // null bytes: nothing usable was read
};

std::mutex& AheadMutex() {
  static std::mutex m;
  return m;
}

std::optional<ReadAhead>& Ahead() {
  static std::optional<ReadAhead> a;
  return a;
}

std::string AbsoluteNative(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(MapPath(path), ec);
  return ec ? std::string() : p.lexically_normal().string();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The whole record read ahead of `path` when the file opened as `fd` is still the
// one that was read, else null.
Bytes TakeReadAhead(const std::string& path, std::size_t size, int fd) {
  std::optional<ReadAhead> ahead;
  {
    std::lock_guard<std::mutex> lock(AheadMutex());
    if (!Ahead() || Ahead()->size != size || Ahead()->path != AbsoluteNative(path)) return nullptr;
    ahead = std::move(Ahead());
    Ahead().reset();
  }
  auto [bytes, read] = ahead->bytes.get();
  struct stat now {};
  if (!bytes || ::fstat(fd, &now) != 0 || !SameFile(read, now)) return nullptr;
  return std::move(bytes);
}

}  // namespace

void ReadStoreAhead(const std::string& path, std::size_t size) {
  const std::string native = AbsoluteNative(path);
  if (native.empty() || size == 0) return;
  std::lock_guard<std::mutex> lock(AheadMutex());
  // One at a time: a read ahead nobody took gives way to the new one.
  Ahead() = ReadAhead{native, size, std::async(std::launch::async, [native, size] {
                        std::pair<Bytes, struct stat> r;
                        const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
                        if (fd < 0) return r;
                        struct stat before {};
                        // Only a file of exactly one record: any other is left to the reader.
                        if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) ||
                            static_cast<std::uint64_t>(before.st_size) != size) {
                          ::close(fd);
                          return r;
                        }
                        Bytes buffer(static_cast<unsigned char*>(std::malloc(size)));
                        if (!buffer) {
                          ::close(fd);
                          return r;
                        }
                        std::size_t got = 0;
                        struct stat after {};
                        const bool ok = ReadAll(fd, buffer.get(), size, got) && ::stat(native.c_str(), &after) == 0;
                        // Changed or replaced while it was read: not used.
                        if (!ok || got != size || !SameFile(before, after)) return r;
                        r.first = std::move(buffer);
                        r.second = before;
                        return r;
                      })};
}

StoreRead ReadStore(const std::string& path, StoreImage& image, std::size_t size) {
  size = std::min(size, image.size());
  StoreRead result;
  const int fd = OpenStore(path, result);
  if (fd < 0) return result;
  if (Bytes ahead = TakeReadAhead(path, size, fd); ahead && size == image.size()) {
    ::close(fd);
    std::free(image.data_);
    image.data_ = ahead.release();
    return StoreRead::Read;
  }
  Bytes buffer(static_cast<unsigned char*>(std::malloc(size ? size : 1)));
  if (!buffer) {
    ::close(fd);
    throw std::bad_alloc();
  }
  std::size_t got = 0;
  if (!ReadAll(fd, buffer.get(), size, got)) return StoreRead::Failed;
  if (got == image.size()) {
    // The whole image came from the file: the buffer becomes it.
    std::free(image.data_);
    image.data_ = buffer.release();
  } else if (got > 0) {
    std::memcpy(image.data(), buffer.get(), got);
  }
  return StoreRead::Read;
}

// calloc gives a large block as fresh zeroed pages, untouched until used.
StoreImage::StoreImage(std::size_t size) : size_(size) {
  if (size == 0) return;
  data_ = static_cast<unsigned char*>(std::calloc(size, 1));
  if (!data_) throw std::bad_alloc();
}

StoreImage::StoreImage(const StoreImage& other) : size_(other.size_) {
  if (size_ == 0) return;
  data_ = static_cast<unsigned char*>(std::malloc(size_));
  if (!data_) throw std::bad_alloc();
  std::memcpy(data_, other.data_, size_);
}

StoreImage::StoreImage(StoreImage&& other) noexcept : data_(other.data_), size_(other.size_) {
  other.data_ = nullptr;
  other.size_ = 0;
}

StoreImage& StoreImage::operator=(StoreImage other) noexcept {
  swap(*this, other);
  return *this;
}

StoreImage::~StoreImage() { std::free(data_); }

void swap(StoreImage& a, StoreImage& b) noexcept {
  std::swap(a.data_, b.data_);
  std::swap(a.size_, b.size_);
}

namespace {
// The file already holds exactly these bytes.
bool HoldsBytes(const std::string& native, const void* data, std::size_t size) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == size;
  std::vector<unsigned char> piece(same ? std::min<std::size_t>(size, 1 << 16) : 0);
  for (std::size_t done = 0; same && done < size;) {
    const ssize_t n = ::read(fd, piece.data(), std::min(piece.size(), size - done));
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && std::memcmp(piece.data(), static_cast<const unsigned char*>(data) + done,
                                static_cast<std::size_t>(n)) == 0;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return same;
}
}  // namespace

bool WriteStore(const std::string& path, const void* data, std::size_t size) {
  EnsureParentFolder(path);
  const std::string native = MapPath(path);
  // Most writes put back what was read (a language switch, a close with
  // nothing changed): the file stays as it is, with no wait for the disk.
  if (HoldsBytes(native, data, size)) return true;
  return detail::WriteFileAtomically(native, data, size, kStoreMode);
}

}  // namespace win32
