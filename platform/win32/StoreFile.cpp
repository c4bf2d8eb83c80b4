#include "platform/win32/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/win32/Paths.h"
#include "platform/win32/detail/NativeFolders.h"
#include "platform/win32/detail/AtomicWrite.h"

namespace win32 {
namespace {
// Stores hold mail bodies, addresses and settings: a new one is the user's alone.
constexpr unsigned kStoreMode = 0600;
}  // namespace

StoreRead ReadStore(const std::string& path, void* image, std::size_t size) {
  const std::string native = MapPath(path);
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    EnsureParentFolder(path);
    fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kStoreMode);
    if (fd >= 0) {
      ::close(fd);
      return StoreRead::Created;
    }
    if (errno != EEXIST) return StoreRead::Failed;
    fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);  // made meanwhile by another program
  }
  if (fd < 0) return StoreRead::Failed;

  // Read into a buffer first, so a read error leaves the image as it was. Not
  // zeroed: only what was read is copied (the history is 18 MB, read at every start).
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::size_t got = 0;
  bool ok = true;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer.get() + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return StoreRead::Failed;
  if (got > 0) std::memcpy(image, buffer.get(), got);
  return StoreRead::Read;
}

bool WriteStore(const std::string& path, const void* data, std::size_t size) {
  EnsureParentFolder(path);
  return detail::WriteFileAtomically(MapPath(path), data, size, kStoreMode);
}

}  // namespace win32
