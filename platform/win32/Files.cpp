#include "platform/win32/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "platform/win32/detail/AtomicWrite.h"
#include "platform/win32/detail/NativeFolders.h"

namespace win32 {

bool WriteFileAtomically(const std::string& native, const void* data, std::size_t size, unsigned mode) {
  return detail::WriteFileAtomically(native, data, size, mode);
}
namespace {

// The program's folders hold mail, addresses and clients' pictures: the user's alone.
constexpr mode_t kPrivateFolder = 0700;

std::string Native(const std::string& path) {
  std::string native = MapPath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return native;
}

bool IsFolder(const std::string& native) {
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& native) {
  struct stat st {};
  return ::lstat(native.c_str(), &st) == 0;
}

// rename that never replaces an existing name.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: check, then rename.
  if (Exists(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CopyBytes(int in, int out) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(n)) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n) - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += static_cast<std::size_t>(w);
    }
  }
}

bool CopyNativeFile(const std::string& source, const std::string& target, bool failIfExists) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return false;
  }
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (failIfExists || !S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0) {
      ::close(in);
      return false;
    }
  }
  std::string temporary;
  const int out = detail::CreateTemporaryBeside(target, temporary);
  if (out < 0) {
    ::close(in);
    return false;
  }
  const timespec times[2] = {st.st_atim, st.st_mtim};
  bool ok = CopyBytes(in, out) && ::fchmod(out, st.st_mode & 0777) == 0 && ::futimens(out, times) == 0;
  ::close(in);
  if (!ok) {
    ::close(out);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!failIfExists) return detail::CommitTemporary(out, temporary, target);
  // link() refuses an existing name without a window between check and creation.
  ok = ::fsync(out) == 0;
  ::close(out);
  ok = ok && ::link(temporary.c_str(), target.c_str()) == 0;
  ::unlink(temporary.c_str());
  return ok;
}

bool CopyNativeTree(const std::string& source, const std::string& target) {
  struct stat st {};
  if (::lstat(source.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (::mkdir(target.c_str(), st.st_mode & 0777) != 0 && !(errno == EEXIST && IsFolder(target))) return false;
  DIR* dir = ::opendir(source.c_str());
  if (!dir) return false;
  bool ok = true;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string from = source + "/" + name, to = target + "/" + name;
    struct stat est {};
    if (::lstat(from.c_str(), &est) != 0) {
      ok = false;
      continue;
    }
    if (S_ISDIR(est.st_mode)) {
      ok = CopyNativeTree(from, to) && ok;
    } else if (S_ISREG(est.st_mode)) {
      ok = CopyNativeFile(from, to, false) && ok;
    } else if (S_ISLNK(est.st_mode)) {
      std::vector<char> link(static_cast<std::size_t>(est.st_size) + 1);
      const ssize_t n = ::readlink(from.c_str(), link.data(), link.size());
      ok = n >= 0 && ::symlink(std::string(link.data(), static_cast<std::size_t>(n)).c_str(), to.c_str()) == 0 && ok;
    }
  }
  ::closedir(dir);
  return ok;
}

// Removes everything inside the open folder `fd`, never following a link.
bool EmptyFolderAt(int fd) {
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  bool ok = true;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  for (const auto& name : names) {
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0 || !EmptyFolderAt(sub) || ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
    } else if (::unlinkat(fd, name.c_str(), 0) != 0) {
      ok = false;
    }
  }
  ::closedir(dir);  // closes fd
  return ok;
}

// A pid that names a process, ours or not (EPERM: someone else's, still running).
bool ProcessRuns(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// True for a left-over of a dead write of ours, by its name, owner and pid.
bool IsDeadLeftover(const std::string& name, const struct stat& st) {
  const long pid = detail::TemporaryOwner(name);
  return pid > 0 && st.st_uid == ::getuid() && !ProcessRuns(pid);
}

int RemoveLeftoversAt(int fd, int depth) {
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return 0;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  int removed = 0;
  for (const auto& name : names) {
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) {
      if (IsDeadLeftover(name, st) && ::unlinkat(fd, name.c_str(), 0) == 0) ++removed;
    } else if (S_ISDIR(st.st_mode)) {
      const bool staging = IsDeadLeftover(name, st);
      if (!staging && depth <= 0) continue;
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) continue;
      if (staging) {
        if (EmptyFolderAt(sub) && ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) == 0) ++removed;
      } else {
        removed += RemoveLeftoversAt(sub, depth - 1);
      }
    }
  }
  ::closedir(dir);  // closes fd
  return removed;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(Native(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) { return IsFolder(Native(path)); }

bool CreateDir(const std::string& path) {
  EnsureParentFolder(path);
  const std::string native = Native(path);
  return !native.empty() && ::mkdir(native.c_str(), kPrivateFolder) == 0;
}

bool ForceDirectories(const std::string& path) {
  EnsureParentFolder(path);
  return detail::MakeNativeFolders(Native(path), kPrivateFolder);
}

bool DeleteFile(const std::string& path) {
  const std::string native = Native(path);
  struct stat st {};
  if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(native.c_str()) == 0;
}

bool RemoveDir(const std::string& path) { return ::rmdir(Native(path).c_str()) == 0; }

bool RenameFile(const std::string& oldPath, const std::string& newPath) {
  EnsureParentFolder(newPath);
  const std::string from = Native(oldPath), to = Native(newPath);
  if (from.empty() || to.empty() || !Exists(from)) return false;
  return RenameNoReplace(from, to);
}

bool MoveFile(const std::string& oldPath, const std::string& newPath) {
  EnsureParentFolder(newPath);
  const std::string from = Native(oldPath), to = Native(newPath);
  struct stat st {};
  if (from.empty() || to.empty() || ::lstat(from.c_str(), &st) != 0) return false;
  if (RenameNoReplace(from, to)) return true;
  if (errno != EXDEV || Exists(to)) return false;

  if (!S_ISDIR(st.st_mode)) {
    if (!CopyNativeFile(from, to, true)) return false;
    return ::unlink(from.c_str()) == 0;
  }
  // A folder is copied under a hidden name and renamed into place when complete.
  std::string staging = detail::TemporaryPattern(to, static_cast<long>(::getpid()));
  if (!::mkdtemp(staging.data())) return false;
  const std::string stagingNative = staging;
  if (!CopyNativeTree(from, stagingNative) || !RenameNoReplace(stagingNative, to)) {
    const int fd = ::open(stagingNative.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) EmptyFolderAt(fd);
    ::rmdir(stagingNative.c_str());
    return false;
  }
  return RemoveTree(from);
}

bool CopyFile(const std::string& source, const std::string& target, bool failIfExists) {
  EnsureParentFolder(target);
  const std::string from = Native(source), to = Native(target);
  if (from.empty() || to.empty()) return false;
  return CopyNativeFile(from, to, failIfExists);
}

bool CopyTree(const std::string& source, const std::string& target) {
  EnsureParentFolder(target);
  const std::string from = Native(source), to = Native(target);
  if (from.empty() || to.empty()) return false;
  return CopyNativeTree(from, to);
}

bool RemoveTree(const std::string& path) {
  const std::string native = Native(path);
  struct stat st {};
  if (native.empty() || ::lstat(native.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return ::unlink(native.c_str()) == 0;
  if (IsRootOrHomeFolder(native)) return false;
  const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool emptied = EmptyFolderAt(fd);
  return ::rmdir(native.c_str()) == 0 && emptied;
}

std::int64_t FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(Native(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

namespace {
std::atomic<std::int64_t> fakeFreeSpace{-1};
}  // namespace

std::int64_t FreeSpace(const std::string& path) {
  if (const std::int64_t fake = fakeFreeSpace.load(); fake >= 0) return fake;
  struct statvfs fs {};
  if (::statvfs(Native(path).c_str(), &fs) != 0) return -1;
  return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

void FakeFreeSpaceForTests(std::int64_t bytes) { fakeFreeSpace.store(bytes < 0 ? -1 : bytes); }

std::string GetCurrentDir() {
  std::vector<char> buffer(4096);
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  std::string dir = buffer.data();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

bool SetCurrentDir(const std::string& path) {
  EnsureParentFolder(path);  // "C:\" always exists on the original
  const std::string native = Native(path);
  return !native.empty() && ::chdir(native.c_str()) == 0;
}

std::optional<TDateTime> FileLastWriteTime(const std::string& path) {
  struct stat st {};
  if (::stat(Native(path).c_str(), &st) != 0) return std::nullopt;
  tm local{};
  const time_t seconds = st.st_mtim.tv_sec;
  if (!::localtime_r(&seconds, &local)) return std::nullopt;
  const LocalTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min,         local.tm_sec - local.tm_sec % 2, 0};
  return ToDateTime(t);
}

int RemoveInterruptedWrites(const std::string& folder, int depth) {
  const std::string native = Native(folder);
  if (native.empty()) return 0;
  const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  return RemoveLeftoversAt(fd, depth);
}

bool IsHiddenName(const std::string& name) {
  const auto slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return start < name.size() && name[start] == '.';
}

}  // namespace win32
