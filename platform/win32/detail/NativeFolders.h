#pragma once
// Folder helpers on native paths, shared by the win32 sources (not for the program).
#include <string>

namespace win32::detail {

// mkdir -p: creates every missing folder of `native` with `mode`; true when it is a folder afterwards.
bool MakeNativeFolders(const std::string& native, unsigned mode);

// The folder part of a native path ("." for a bare name, "/" for a name at the root).
std::string NativeParent(const std::string& native);

}  // namespace win32::detail
