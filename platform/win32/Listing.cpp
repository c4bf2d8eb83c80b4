/*
 * Reads a folder, filters its entries and returns them in a stable, case-blind order. ListFolder
 * tests each name with MatchesMask, which splits the mask at ';' and hands the parts to MatchesOne
 * and, through it, to Glob. Both matching and sorting work on FoldCase's code points, so '?'
 * stands for a character rather than a byte of UTF-8.
 */
#include "platform/win32/Listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/win32/Files.h"
#include "platform/win32/NoCase.h"
#include "platform/win32/Paths.h"

namespace win32 {
namespace {

// Matches without recursion by remembering the latest star. On a mismatch that star takes one more
// character and matching resumes after it: for "abcbd" against "a*bd" the first 'b' fits but 'c'
// is not 'd', so the star grows to "bc" and "bd" then matches. Earlier stars need no retry.
bool Glob(const std::u32string& name, const std::u32string& mask) {
  std::size_t n = 0, m = 0, starMask = std::u32string::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == U'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::u32string::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == U'*') ++m;
  return m == mask.size();
}

bool MatchesOne(const std::string& name, std::string mask) {
  const auto notBlank = [](char c) { return c != ' ' && c != '\t'; };
  mask.erase(mask.begin(), std::find_if(mask.begin(), mask.end(), notBlank));
  mask.erase(std::find_if(mask.rbegin(), mask.rend(), notBlank).base(), mask.end());
  // A blank part counts as "*", so "*.jpg;" matches every name through its empty last part.
  if (mask.empty() || mask == "*" || mask == "*.*") return true;
  // "read*." first demands a name without a dot, then matches as "read*"; "readme" passes,
  // "read.me" does not.
  if (mask.back() == '.') {
    if (name.find('.') != std::string::npos) return false;
    mask.pop_back();
  }
  return Glob(FoldCase(name), FoldCase(mask));
}

TDateTime StampOf(const struct stat& st) {
  tm local{};
  const time_t seconds = st.st_mtim.tv_sec;
  if (!::localtime_r(&seconds, &local)) return 0;
  // tm counts years from 1900 and months from 0. Odd seconds round down: 37 becomes 36.
  return ToDateTime(LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec - local.tm_sec % 2, 0});
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = mask.find(';', start);
    if (MatchesOne(name, mask.substr(start, end == std::string::npos ? std::string::npos : end - start)))
      return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

std::vector<DirEntry> ListFolder(const std::string& folder, const std::string& mask, ListKind kind,
                                 bool includeHidden) {
  std::string native = MapPath(folder.empty() ? std::string(".") : folder);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  std::vector<DirEntry> entries;
  DIR* dir = ::opendir(native.c_str());
  if (!dir) return entries;
  const bool wantFiles = kind != ListKind::Folders, wantFolders = kind != ListKind::Files;
  while (const dirent* e = ::readdir(dir)) {
    DirEntry entry;
    entry.name = e->d_name;
    if (entry.name == "." || entry.name == "..") continue;
    entry.hidden = IsHiddenName(entry.name);
    if (entry.hidden && !includeHidden) continue;
    // The name tests come before stat, so rejected names cost no further system call.
    if (!MatchesMask(entry.name, mask)) continue;
    const std::string path = native + "/" + entry.name;
    struct stat st {};
    // stat follows links, so a link to a folder lists as a folder. lstat then catches a dangling
    // link, which lists as a file; an entry deleted since readdir fails both and is skipped.
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
    entry.isFolder = S_ISDIR(st.st_mode);
    if (entry.isFolder ? !wantFolders : !wantFiles) continue;
    entry.size = entry.isFolder ? 0 : static_cast<std::int64_t>(st.st_size);
    entry.modified = StampOf(st);
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);

  // Names are folded once here rather than in every comparison. The keys hold indexes into
  // entries, and the tie-break reads names there, so nothing may be moved out of entries until the
  // sort is done.
  std::vector<std::pair<std::u32string, std::size_t>> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) keys.emplace_back(FoldCase(entries[i].name), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return entries[a.second].name < entries[b.second].name;
  });
  std::vector<DirEntry> sorted;
  sorted.reserve(entries.size());
  for (const auto& k : keys) sorted.push_back(std::move(entries[k.second]));
  return sorted;
}

}  // namespace win32
