#pragma once
// Libraries loaded at run time (LoadLibrary, FreeLibrary, GetProcAddress) on
// dlopen. A library is looked for only beside the module that asks for it,
// never on LD_LIBRARY_PATH nor in the current folder (the host's data folder).
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

using HMODULE = void*;

// The folder of the shared object (or program) that holds `address`; "" when
// the system cannot tell.
WIN32_API std::string ModuleFolder(const void* address);

// The file a Windows library name stands for: "tolbec.dll" -> "libtolbec.so".
// A name already ending in ".so" is kept.
WIN32_API std::string LibraryFileName(const std::string& windowsName);

// Loads `name` (its Windows name) by absolute path from the folder of the
// module holding `besideAddress`; nullptr when it is missing or cannot load.
WIN32_API HMODULE LoadLibrary(const std::string& name, const void* besideAddress);
// Releases a library loaded by LoadLibrary; nullptr is ignored.
WIN32_API bool FreeLibrary(HMODULE module);
// An export of the library with C linkage; nullptr when it has none.
WIN32_API void* GetProcAddress(HMODULE module, const char* name);

}  // namespace win32
