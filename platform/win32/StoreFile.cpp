#include "platform/win32/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

StoreRead ReadStore(const std::string& path, StoreImage& image, std::size_t size) {
  size = std::min(size, image.size());
  StoreRead result;
  const int fd = OpenStore(path, result);
  if (fd < 0) return result;
  std::unique_ptr<unsigned char, FreeBytes> buffer(static_cast<unsigned char*>(std::malloc(size ? size : 1)));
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

bool WriteStore(const std::string& path, const void* data, std::size_t size) {
  EnsureParentFolder(path);
  return detail::WriteFileAtomically(MapPath(path), data, size, kStoreMode);
}

}  // namespace win32
