/*
 * Finds, opens and queries shared objects through the dynamic linker. LoadLibrary joins the folder
 * ModuleFolder derives from an address with the file name LibraryFileName builds, so the caller's
 * own module decides where the library is sought. The handle is dlopen's own, passed on as it is
 * to GetProcAddress and FreeLibrary; no state is kept here.
 */
#include "platform/win32/Library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace win32 {

std::string ModuleFolder(const void* address) {
  Dl_info info{};
  if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  std::string file = info.dli_fname;
  // A program's own symbols may come back under a bare or relative name.
  if (file.empty() || file[0] != '/') {
    // With a null buffer realpath allocates its result, hence free as the deleter. A relative name
    // resolves against the current folder at the time of the call.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(file.c_str(), nullptr), &std::free);
    if (!real) return {};
    file = real.get();
  }
  const auto slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  // For a file directly under the root, substr(0, 0) would give "", which LoadLibrary takes as
  // failure.
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

std::string LibraryFileName(const std::string& windowsName) {
  std::string name = windowsName;
  const auto sep = name.find_last_of("/\\");
  if (sep != std::string::npos) name = name.substr(sep + 1);
  auto endsWith = [&](const char* ext) {
    const std::string e = ext;
    if (name.size() < e.size()) return false;
    for (size_t i = 0; i < e.size(); ++i) {
      char c = name[name.size() - e.size() + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != e[i]) return false;
    }
    return true;
  };
  if (endsWith(".so")) return name;
  // The extension matches in any case but the stem keeps its own: "bin\Tolbec.DLL" gives
  // "libTolbec.so".
  if (endsWith(".dll")) name.resize(name.size() - 4);
  if (name.rfind("lib", 0) != 0) name = "lib" + name;
  return name + ".so";
}

HMODULE LoadLibrary(const std::string& name, const void* besideAddress) {
  if (name.empty()) return nullptr;
  const std::string folder = ModuleFolder(besideAddress);
  if (folder.empty()) return nullptr;
  const std::string path = (folder == "/" ? "" : folder) + "/" + LibraryFileName(name);
  // An absolute path: dlopen searches nowhere else.
  return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

bool FreeLibrary(HMODULE module) {
  if (module == nullptr) return false;
  // dlclose drops one reference, so a library loaded twice stays mapped after the first release.
  return ::dlclose(module) == 0;
}

void* GetProcAddress(HMODULE module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  return ::dlsym(module, name);
}

}  // namespace win32
