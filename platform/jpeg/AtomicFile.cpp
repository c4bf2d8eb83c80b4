#include "platform/jpeg/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/win32/detail/AtomicWrite.h"

namespace jpeg {

namespace {

std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

mode_t DefaultMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Reason("Cannot open", path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const std::string why = S_ISDIR(st.st_mode) ? "Cannot read '" + path + "': it is a folder"
                                                : Reason("Cannot read", path);
    ::close(fd);
    return why;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return "File too large: '" + path + "'";
  }
  try {
    bytes.resize(static_cast<std::size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return "Out of memory reading '" + path + "'";
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = Reason("Cannot read", path);
      ::close(fd);
      return why;
    }
    if (n == 0) break;  // shrank while reading
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  ::close(fd);
  return {};
}

std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return "Cannot write '" + path + "': no file name";
  // The temporary name is the stores' one, so that a crash's left-over is recognised at start.
  std::string temp;
  const int fd = win32::detail::CreateTemporaryBeside(path, temp);
  if (fd < 0) return Reason("Cannot write in the folder of", path);

  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : DefaultMode();
  std::string why;
  std::size_t done = 0;
  while (why.empty() && done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = Reason("Cannot write", path);
    else done += static_cast<std::size_t>(n);
  }
  if (why.empty() && ::fchmod(fd, mode) != 0) why = Reason("Cannot set the permissions of", path);
  if (why.empty() && ::fsync(fd) != 0) why = Reason("Cannot write", path);
  if (::close(fd) != 0 && why.empty()) why = Reason("Cannot write", path);
  if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0) why = Reason("Cannot replace", path);
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

}  // namespace jpeg
