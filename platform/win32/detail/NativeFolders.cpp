/*
 * Makes a native path's folders through the file system, and finds a path's parent from its text
 * alone.
 */
#include "platform/win32/detail/NativeFolders.h"

#include <sys/stat.h>

#include <cerrno>

namespace win32::detail {

bool MakeNativeFolders(const std::string& native, unsigned mode) {
  if (native.empty()) return false;
  struct stat st {};
  if (::stat(native.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string prefix;
  prefix.reserve(native.size());
  // Runs one step past the end so the last folder is made too: "/a/b" tries "/a", then "/a/b".
  for (std::size_t i = 0; i <= native.size(); ++i) {
    if (i == native.size() || native[i] == '/') {
      if (!prefix.empty() && prefix != "/" && ::stat(prefix.c_str(), &st) != 0) {
        // EEXIST means another maker came first; the final stat still refuses a non-folder.
        if (::mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
      }
    }
    if (i < native.size()) prefix += native[i];
  }
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string NativeParent(const std::string& native) {
  // Trailing slashes go first, so "/a/b/" gives "/a", not "/a/b".
  std::string p = native;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

}  // namespace win32::detail
