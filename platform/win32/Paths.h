#pragma once
// Paths as the program spells them (Windows style, relative to the current
// folder or absolute with a drive letter) mapped to native Linux paths.
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

// "C:\Windows\System32\x" and "C:\x" (settings stores) -> $XDG_CONFIG_HOME/ostrel/x;
// "C:\PROV\..." (scratch) -> a private 0700 folder of the user;
// any other "X:\..." -> $XDG_DATA_HOME/ostrel/drives/x/...;
// relative paths keep their place, with '\' turned into '/'.
// Native absolute paths are returned unchanged.
// Drive letters and the fixed folder names are matched without regard to case;
// '/' counts as a separator too; "." and ".." are resolved and never climb above
// the drive. A single name at the root of C is a settings store only when it has
// an extension ("C:\initialise22.bin"); "C:\poubelle" is a folder of drive C.
// A trailing separator is kept as '/'. A path starting with '\' is on drive C.
WIN32_API std::string MapPath(const std::string& windowsPath);

// The folder holding a native path ("." for a bare name, "/" for a name at the
// root); trailing '/' are not a name.
WIN32_API std::string ParentFolder(const std::string& native);

// True for "X:..." and "\..." paths, the ones MapPath moves elsewhere.
WIN32_API bool IsWindowsAbsolutePath(const std::string& path);

// Creates, when missing, the folder that stands for the Windows drive or system
// folder the path lies in (the configuration folder, the scratch folder's home,
// drives/x), as those always exist on the original platform. Deeper folders are
// not created: a write into a missing folder fails there as it did. Relative
// and native paths need nothing. False when the folder could not be made.
WIN32_API bool EnsureParentFolder(const std::string& path);

// The private home of the scratch folders ($XDG_CACHE_HOME/ostrel, default
// ~/.cache/ostrel), created 0700 when missing; "C:\PROV" is its "prov".
WIN32_API std::string ScratchFolder();

// $XDG_DATA_HOME/ostrel/drives (default ~/.local/share/ostrel/drives); not created.
WIN32_API std::string DrivesFolder();

// The user's configuration folder ($XDG_CONFIG_HOME/ostrel), created 0700 when missing.
// With neither HOME nor a passwd entry, the base folders lie in a private folder
// made for the run, never in a shared one.
WIN32_API std::string ConfigFolder();
// The configuration folder is the user's own: a folder owned by the user that
// neither the group nor others can write. The secrets are kept only there.
WIN32_API bool ConfigFolderIsPrivate();

// True when the original's system folder "C:\Windows\System32\" has a place here
// (always: it maps to the configuration folder).
WIN32_API bool SystemFolderExists();

}  // namespace win32
