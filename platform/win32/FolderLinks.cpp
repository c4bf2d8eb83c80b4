#include "platform/win32/FolderLinks.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/win32/Paths.h"

namespace win32 {

namespace {

void Collect(const std::string& native, const std::string& relative, std::vector<std::string>& links) {
  DIR* dir = ::opendir(native.c_str());
  if (!dir) return;
  std::vector<std::string> folders;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::lstat((native + "/" + name).c_str(), &st) != 0) continue;
    const std::string path = relative.empty() ? name : relative + "/" + name;
    if (S_ISLNK(st.st_mode))
      links.push_back(path);
    else if (S_ISDIR(st.st_mode))
      folders.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& f : folders)
    Collect(native + "/" + f, relative.empty() ? f : relative + "/" + f, links);
}

}  // namespace

std::vector<std::string> LinksWithin(const std::string& folder) {
  std::vector<std::string> links;
  const std::string native = MapPath(folder);
  if (!native.empty()) Collect(native, "", links);
  return links;
}

}  // namespace win32
