#pragma once
// The checks a command makes before it deletes, empties or replaces something:
// on native paths taken as they are (no '\' turned into '/', no drive letters),
// so that the folder checked is the folder worked on.
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

// The absolute path with every link resolved, names past the last existing
// folder kept as spelled, without a trailing '/' (except "/"); "" when it
// cannot be resolved or `native` is "". A relative path is taken from the
// current folder.
WIN32_API std::string CanonicalPath(const std::string& native);

// The same for the folder holding the last name, which is kept as it is: a
// link stays the link and is judged by its own place, not by what it names.
// "" for a relative path or one that cannot be resolved.
WIN32_API std::string CanonicalPathKeepingName(const std::string& native);

// True when `inside` is `folder` itself or lies below it, name by name
// ("/a/bc" is not in "/a/b"). Both canonical; false when either is "".
WIN32_API bool IsWithin(const std::string& inside, const std::string& folder);

// Something stands at the name: a file, a folder, or a link (even one to nothing).
WIN32_API bool NameExists(const std::string& native);

// A folder stands at the name itself, not a link to one.
WIN32_API bool IsRealFolder(const std::string& native);

// A regular file stands at the name itself, not a link to one nor a device.
WIN32_API bool IsRegularFile(const std::string& native);
// A link stands at the name (even one to nothing).
WIN32_API bool IsLink(const std::string& native);

// The root, or the user's home folder ($HOME), whatever path leads there.
WIN32_API bool IsRootOrHomeFolder(const std::string& native);

// The root of a file system: "/" or a mount point (a folder on another device
// than its parent), whatever path leads there.
WIN32_API bool IsMountRoot(const std::string& native);
// The check before a folder is emptied: `native` is absolute and is a real
// folder (not a link), neither the root nor the home folder, and neither
// `keep` (the program folder) nor a folder holding it.
WIN32_API bool IsOnlyFolderMeant(const std::string& native, const std::string& keep);

// The check before a file of one kind is deleted: a plain file (not a link,
// not a folder) whose name ends with `extension` (".zip", case not counted)
// and that lies directly in `folder`, whatever path leads to either.
WIN32_API bool IsFileOfKindIn(const std::string& native, const std::string& folder, const std::string& extension);

}  // namespace win32
