/*
 * Turns Windows-style paths into native ones by pure text work, and creates only the few base
 * folders those paths rest on. ParseWindowsPath splits a path into a drive and resolved names,
 * RootOf picks the native folder that stands for the leading names, and MapPath appends the
 * remaining names. EnsureParentFolder uses the same parse and root choice, so the folder it makes
 * is the one a mapped path lies under. Base folders are worked out from the environment at each
 * call; only the fallback home is remembered for the life of the process.
 */
#include "platform/win32/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/win32/detail/NativeFolders.h"

namespace win32 {
namespace {

constexpr unsigned kPrivateMode = 0700;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string s) {
  for (char& c : s) c = LowerAscii(c);
  return s;
}

// Only `a` is folded, so `b` must already be lower case; letters outside ASCII have to match
// exactly.
bool SameNameNoCase(const std::string& a, const char* b) { return LowerAscii(a) == b; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Without HOME nor a passwd entry: a folder of this run's own, made private by
// mkdtemp, never a shared place such as /tmp itself.
std::string PrivateFallbackHome() {
  // Static, so mkdtemp runs once and every later path of this process lands in the same folder.
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/ostrel-home-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string("/nonexistent");
  }();
  return folder;
}

std::string HomeFolder() {
  // An empty HOME counts as unset. The passwd text lives in storage the library reuses, so it is
  // copied into the result at once.
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return PrivateFallbackHome();
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
  return HomeFolder() + "/" + fallbackUnderHome;
}

std::string ConfigPath() { return XdgFolder("XDG_CONFIG_HOME", ".config") + "/ostrel"; }
std::string ScratchPath() { return XdgFolder("XDG_CACHE_HOME", ".cache") + "/ostrel"; }
std::string DrivesPath() { return XdgFolder("XDG_DATA_HOME", ".local/share") + "/ostrel/drives"; }

struct WindowsPath {
  char drive = 'c';                 // lower case
  std::vector<std::string> names;  // "." and ".." resolved
  bool trailingSeparator = false;
};

WindowsPath ParseWindowsPath(const std::string& path) {
  WindowsPath w;
  std::size_t start = 0;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
    w.drive = LowerAscii(path[0]);
    start = 2;
  }
  std::string name;
  // Ends the current name. Doubled separators give an empty name, which is dropped:
  // "C:\a\\.\b\..\c" leaves {a, c}.
  auto flush = [&] {
    if (name.empty() || name == ".") {
    } else if (name == "..") {
      if (!w.names.empty()) w.names.pop_back();  // never above the drive's root
    } else {
      w.names.push_back(name);
    }
    name.clear();
  };
  for (std::size_t i = start; i < path.size(); ++i) {
    const char c = path[i];
    if (c == '\\' || c == '/')
      flush();
    else
      name += c;
  }
  // The last name has no separator after it; without this call "C:\a\b" would lose "b".
  flush();
  w.trailingSeparator = path.size() > start && (path.back() == '\\' || path.back() == '/');
  return w;
}

bool IsScratchName(const std::string& name) {
  return SameNameNoCase(name, "prov") || SameNameNoCase(name, "temp") || SameNameNoCase(name, "tmp");
}

// Where the path's Windows root lies here, and how many of its names that root stands for.
struct MappedRoot {
  std::string folder;
  // MapPath skips this many leading names, since `folder` already stands for them.
  std::size_t namesTaken = 0;
  bool settings = false;  // the configuration folder
  bool scratch = false;   // the scratch folders' home
};

MappedRoot RootOf(const WindowsPath& w) {
  const auto& n = w.names;
  if (w.drive == 'c') {
    if (n.size() >= 2 && SameNameNoCase(n[0], "windows") && SameNameNoCase(n[1], "system32"))
      return {ConfigPath(), 2, true, false};
    if (n.size() >= 2 && SameNameNoCase(n[0], "windows") && SameNameNoCase(n[1], "temp"))
      return {ScratchPath() + "/temp", 2, false, true};
    // The folder name is lowered, so "C:\PROV" and "C:\prov" share one folder on a case-sensitive
    // disk.
    if (!n.empty() && IsScratchName(n[0]))
      return {ScratchPath() + "/" + LowerAscii(n[0]), 1, false, true};
    // A store file at the root of C: a single name with an extension.
    if (n.size() == 1 && !w.trailingSeparator) {
      const auto dot = n[0].rfind('.');
      // The dot must have text on both sides: "a.bin" goes to the configuration folder, while
      // ".bin" and "a." stay on drive C. No name is taken, so MapPath still appends the file name.
      if (dot != std::string::npos && dot > 0 && dot + 1 < n[0].size()) return {ConfigPath(), 0, true, false};
    }
  }
  return {DrivesPath() + "/" + std::string(1, w.drive), 0, false, false};
}

}  // namespace

bool IsWindowsAbsolutePath(const std::string& path) {
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') return true;
  return !path.empty() && path[0] == '\\';
}

std::string MapPath(const std::string& windowsPath) {
  // Tested before any parsing, because the parser takes '/' as a separator and would move a native
  // path onto drive C.
  if (windowsPath.empty() || windowsPath[0] == '/') return windowsPath;
  if (!IsWindowsAbsolutePath(windowsPath)) {
    // Here "." and ".." are left as they are, unlike in absolute paths.
    std::string native = windowsPath;
    for (char& c : native)
      if (c == '\\') c = '/';
    return native;
  }
  const WindowsPath w = ParseWindowsPath(windowsPath);
  const MappedRoot root = RootOf(w);
  std::string native = root.folder;
  // "C:\Windows\System32\a.bin" has three names and two are taken, so only "/a.bin" is added.
  // Names keep their spelling.
  for (std::size_t i = root.namesTaken; i < w.names.size(); ++i) native += "/" + w.names[i];
  if (w.trailingSeparator) native += "/";
  return native;
}

std::string ParentFolder(const std::string& native) { return detail::NativeParent(native); }

bool EnsureParentFolder(const std::string& path) {
  if (!IsWindowsAbsolutePath(path)) return true;
  const MappedRoot root = RootOf(ParseWindowsPath(path));
  if (root.settings) return detail::MakeNativeFolders(ConfigFolder(), kPrivateMode);
  // Makes the common home only; "prov" or "temp" inside it is not created here.
  if (root.scratch) return !ScratchFolder().empty();
  return detail::MakeNativeFolders(root.folder, kPrivateMode);
}

std::string ConfigFolder() {
  const std::string folder = ConfigPath();
  struct stat st {};
  // The mode is set only on a folder that was missing, as the umask may have narrowed it; an
  // existing folder keeps its own, which ConfigFolderIsPrivate then judges.
  if (::stat(folder.c_str(), &st) != 0) {
    detail::MakeNativeFolders(folder, kPrivateMode);
    ::chmod(folder.c_str(), kPrivateMode);
  }
  return folder;
}

bool ConfigFolderIsPrivate() {
  struct stat st {};
  const std::string folder = ConfigFolder();
  // Reading by others is allowed, writing is not: 0755 passes, 0775 fails on the group's write
  // bit. stat follows a symbolic link, so the target's owner and mode count.
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 022) == 0;
}

std::string ScratchFolder() {
  const std::string folder = ScratchPath();
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    // An empty result tells EnsureParentFolder that the folder could not be made.
    if (!detail::MakeNativeFolders(folder, kPrivateMode)) return {};
    ::chmod(folder.c_str(), kPrivateMode);
  }
  return folder;
}

std::string DrivesFolder() { return DrivesPath(); }

bool SystemFolderExists() { return true; }

}  // namespace win32
