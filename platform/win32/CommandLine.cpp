#include "platform/win32/CommandLine.h"

#include <fstream>
#include <iterator>

namespace win32 {
namespace {

std::vector<std::string>& TestArguments() {
  static std::vector<std::string> arguments;
  return arguments;
}
bool& TestSet() {
  static bool set = false;
  return set;
}

}  // namespace

std::vector<std::string> ProgramArguments() {
  if (TestSet()) return TestArguments();
  // The kernel keeps the process's argv as zero-terminated strings.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    words.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!words.empty()) words.erase(words.begin());
  return words;
}

void SetProgramArgumentsForTests(const std::vector<std::string>* arguments) {
  TestSet() = arguments != nullptr;
  TestArguments() = arguments ? *arguments : std::vector<std::string>{};
}

}  // namespace win32
