#include "platform/win32/detail/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/win32/detail/NativeFolders.h"

namespace win32::detail {
namespace {

std::string BaseName(const std::string& native) {
  std::string p = native;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Marks the temporary files of our writes; the pid after it tells whose.
constexpr const char* kMark = ".ostrel-tmp.";
constexpr std::size_t kNameMax = 255;

}  // namespace

// Read where the kernel shows it: learning it by setting it, umask's own way,
// leaves the files other threads make meanwhile under a zero mask.
unsigned CurrentUmask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return mask;
  }
  static std::mutex m;
  const std::lock_guard<std::mutex> lock(m);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

std::string TemporaryPattern(const std::string& native, long pid) {
  const std::string tail = std::string(kMark) + std::to_string(pid) + ".XXXXXX";
  std::string base = BaseName(native);
  if (1 + base.size() + tail.size() > kNameMax) base.resize(kNameMax - 1 - tail.size());
  return NativeParent(native) + "/." + base + tail;
}

long TemporaryOwner(const std::string& name) {
  // "." + at least one byte of the target's name + mark + pid + "." + six characters.
  if (name.size() < 2 || name[0] != '.') return -1;
  const std::size_t mark = name.rfind(kMark);
  if (mark == std::string::npos || mark < 2) return -1;
  const std::size_t digits = mark + std::strlen(kMark);
  const std::size_t dot = name.find('.', digits);
  if (dot == std::string::npos || dot == digits || dot - digits > 9 || name.size() - dot != 7) return -1;
  long pid = 0;
  for (std::size_t i = digits; i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    pid = pid * 10 + (name[i] - '0');
  }
  for (std::size_t i = dot + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return -1;
  }
  return pid > 0 ? pid : -1;
}

int CreateTemporaryBeside(const std::string& native, std::string& temporaryPath) {
  std::string pattern = TemporaryPattern(native, static_cast<long>(::getpid()));
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) temporaryPath = pattern;
  return fd;
}

bool CommitTemporary(int fd, const std::string& temporaryPath, const std::string& native) {
  bool ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temporaryPath.c_str(), native.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(NativeParent(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// The mode a rewrite keeps: only that of a regular file of the user's own, read
// without following a link (a planted link's target says nothing of the store);
// anything else gets a mode for the user alone.
static mode_t KeptMode(const std::string& native) {
  struct stat own {};
  if (::lstat(native.c_str(), &own) == 0 && S_ISREG(own.st_mode) && own.st_uid == ::geteuid())
    return own.st_mode & 0777;
  return 0600;
}

bool WriteFileAtomically(const std::string& native, const void* data, std::size_t size,
                         unsigned mode) {
  if (native.empty() || native.back() == '/') return false;
  struct stat old {};
  const bool exists = ::stat(native.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || ::access(native.c_str(), W_OK) != 0)) return false;

  std::string temporary;
  const int fd = CreateTemporaryBeside(native, temporary);
  if (fd < 0) return false;
  const mode_t wanted = exists ? KeptMode(native) : static_cast<mode_t>(mode & ~CurrentUmask());
  bool ok = ::fchmod(fd, wanted) == 0;
  const char* p = static_cast<const char*>(data);
  std::size_t done = 0;
  while (ok && done < size) {
    const ssize_t n = ::write(fd, p + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (!ok) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  return CommitTemporary(fd, temporary, native);
}

}  // namespace win32::detail
