#include "platform/win32/FolderChecks.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace win32 {

namespace {

std::string WithoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::string CanonicalPath(const std::string& native) {
  if (native.empty()) return {};
  std::error_code ec;
  const std::filesystem::path c = std::filesystem::weakly_canonical(std::filesystem::path(native), ec);
  if (ec) return {};
  return WithoutTrailingSlash(c.string());
}

std::string CanonicalPathKeepingName(const std::string& native) {
  const std::string p = WithoutTrailingSlash(native);
  if (p.empty() || p[0] != '/') return {};
  if (p == "/") return p;
  const auto slash = p.rfind('/');
  const std::string name = p.substr(slash + 1);
  // "." and ".." name no entry of their own: the folder they lead to is meant.
  if (name == "." || name == "..") return CanonicalPath(p);
  const std::string parent = CanonicalPath(slash == 0 ? std::string("/") : p.substr(0, slash));
  if (parent.empty()) return {};
  return parent == "/" ? "/" + name : parent + "/" + name;
}

bool IsWithin(const std::string& inside, const std::string& folder) {
  if (inside.empty() || folder.empty()) return false;
  if (inside == folder) return true;
  const std::string f = folder.back() == '/' ? folder : folder + "/";
  return inside.compare(0, f.size(), f) == 0;
}

bool NameExists(const std::string& native) {
  struct stat st {};
  return !native.empty() && ::lstat(native.c_str(), &st) == 0;
}

bool IsRealFolder(const std::string& native) {
  struct stat st {};
  return !native.empty() && ::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& native) {
  struct stat st {};
  return !native.empty() && ::lstat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsLink(const std::string& native) {
  struct stat st {};
  return !native.empty() && ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsMountRoot(const std::string& native) {
  const std::string resolved = CanonicalPath(native);
  if (resolved.empty()) return false;
  if (resolved == "/") return true;
  struct stat self {}, parent {};
  if (::stat(resolved.c_str(), &self) != 0 || !S_ISDIR(self.st_mode)) return false;
  const std::string up = resolved.substr(0, resolved.rfind('/'));
  if (::stat(up.empty() ? "/" : up.c_str(), &parent) != 0) return false;
  return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

bool IsRootOrHomeFolder(const std::string& native) {
  const std::string resolved = CanonicalPath(native);
  if (resolved.empty()) return false;
  if (resolved == "/") return true;
  const char* home = std::getenv("HOME");
  return home && *home && resolved == CanonicalPath(home);
}

bool IsOnlyFolderMeant(const std::string& native, const std::string& keep) {
  if (native.empty() || native[0] != '/' || !IsRealFolder(native)) return false;
  const std::string target = CanonicalPathKeepingName(native);
  if (target.empty() || IsRootOrHomeFolder(target)) return false;
  const std::string kept = CanonicalPath(keep);
  return kept.empty() || !IsWithin(kept, target);
}

bool IsFileOfKindIn(const std::string& native, const std::string& folder, const std::string& extension) {
  struct stat st {};
  if (native.empty() || ::lstat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const std::string name = std::filesystem::path(native).filename().string();
  if (name.size() <= extension.size()) return false;
  for (std::size_t k = 0; k < extension.size(); ++k) {
    const char a = name[name.size() - extension.size() + k], b = extension[k];
    if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b))) return false;
  }
  const std::string place = CanonicalPathKeepingName(native);
  const std::string inside = CanonicalPath(folder);
  return !place.empty() && !inside.empty() && std::filesystem::path(place).parent_path().string() == inside;
}

}  // namespace win32
