#pragma once
// A limit on the size of any file this process writes, for one test: a write
// past it fails instead of growing the file. The process has its own limit
// back when the test ends.
#include <sys/resource.h>

#include <csignal>

namespace win32_test {

struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit now = before;
    now.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &now);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  rlimit before{};
  void (*previousHandler)(int) = nullptr;
};

}  // namespace win32_test
