#pragma once
// Folder listings in the order the original's file system gave them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/Clock.h"
#include "platform/win32/Export.h"

namespace win32 {

struct WIN32_API DirEntry {
  std::string name;
  bool isFolder = false;
  std::int64_t size = 0;   // 0 for folders
  TDateTime modified = 0;  // local time, two-second resolution
  bool hidden = false;
};

enum class ListKind { Files = 1, Folders = 2, Both = 3 };

// The entries of `folder` (a program path) whose name matches `mask`, sorted
// by name without regard to case, ties by the exact bytes. "." and ".." never
// appear; hidden names only with includeHidden. A missing folder lists nothing.
WIN32_API std::vector<DirEntry> ListFolder(const std::string& folder, const std::string& mask = "*",
                                 ListKind kind = ListKind::Both, bool includeHidden = false);

// '*' any run, '?' one character, without regard to case; "*.*" and "*" match
// every name; a mask ending in '.' matches names without a dot; several masks
// may be given separated by ';' ("*.jpg;*.bmp").
WIN32_API bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace win32
