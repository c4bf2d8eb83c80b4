/*
 * Loads a file whole into memory and replaces a file's contents, turning each failure into a
 * sentence that names the path. Both functions return an empty string for success, so callers test
 * the text. The reader sizes its buffer from the reported length, then trims it to what was really
 * read.
 */
#include "platform/jpeg/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/win32/Files.h"

namespace jpeg {

namespace {

std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " '" + path + "': " + std::strerror(errno);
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
  // Compared before the buffer is sized, so an oversized file costs no memory.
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
      // The text is built before the close, which may change errno.
      const std::string why = Reason("Cannot read", path);
      ::close(fd);
      return why;
    }
    if (n == 0) break;  // shrank while reading
    done += static_cast<std::size_t>(n);
  }
  // A file that shrank from 100 bytes to 60 leaves 60 here, without 40 trailing zeros.
  bytes.resize(done);
  ::close(fd);
  return {};
}

std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in a slash, such as a/b/, is refused before anything is written.
  if (name.empty()) return "Cannot write '" + path + "': no file name";
  if (!win32::WriteFileAtomically(path, data, size)) return Reason("Cannot write", path);
  return {};
}

}  // namespace jpeg
