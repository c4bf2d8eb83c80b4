#pragma once
// Paths as the program spells them (Windows style, relative to the current
// folder or absolute with a drive letter) mapped to native Linux paths.
#include <string>

namespace win32 {

// "C:\Windows\System32\x" and "C:\x" (settings stores) -> $XDG_CONFIG_HOME/ostrel/x;
// "C:\PROV\..." (scratch) -> a private 0700 folder of the user;
// any other "X:\..." -> $XDG_DATA_HOME/ostrel/drives/x/...;
// relative paths keep their place, with '\' turned into '/'.
// Native absolute paths are returned unchanged.
std::string MapPath(const std::string& windowsPath);

// The user's configuration folder ($XDG_CONFIG_HOME/ostrel), created 0700 when missing.
std::string ConfigFolder();

// True when the original's system folder "C:\Windows\System32\" has a place here
// (always: it maps to the configuration folder).
bool SystemFolderExists();

}  // namespace win32
