#pragma once
// Replacing a file whole: a temporary file beside it, renamed over it.
#include <cstddef>
#include <string>

#include "platform/win32/Export.h"

namespace win32::detail {

// Writes `size` bytes to a hidden temporary file in the target's folder, syncs
// it and renames it over `native`. An existing read-only target is refused, as
// the original platform refused to open it for writing. On any failure the
// temporary file is removed and the old file is left whole.
// `mode` is used for a new file; an existing file keeps its own.
bool WriteFileAtomically(const std::string& native, const void* data, std::size_t size,
                         unsigned mode = 0666);

// A fresh hidden temporary file beside `native`, open for writing; -1 on failure.
// Its name carries a mark and our pid, ".<name>.ostrel-tmp.<pid>.XXXXXX", so
// that the next start can tell a left-over of a crashed write from anything else.
WIN32_API int CreateTemporaryBeside(const std::string& native, std::string& temporaryPath);

// The name of a temporary file beside `native` for the process `pid`, ending in
// "XXXXXX" for mkstemp and mkdtemp; the target's name is shortened when the
// whole would not fit a file name.
WIN32_API std::string TemporaryPattern(const std::string& native, long pid);

// The pid a name made by TemporaryPattern carries; -1 for any other name.
WIN32_API long TemporaryOwner(const std::string& name);

// The process's file mode mask, read without changing it even for a moment
// (other threads may be making files).
WIN32_API unsigned CurrentUmask();

// Syncs and closes `fd`, then renames `temporaryPath` over `native`; removes
// the temporary file on failure.
bool CommitTemporary(int fd, const std::string& temporaryPath, const std::string& native);

}  // namespace win32::detail
