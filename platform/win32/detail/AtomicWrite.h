#pragma once
// Replacing a file whole: a temporary file beside it, renamed over it.
#include <cstddef>
#include <string>

namespace win32::detail {

// Writes `size` bytes to a hidden temporary file in the target's folder, syncs
// it and renames it over `native`. An existing read-only target is refused, as
// the original platform refused to open it for writing. On any failure the
// temporary file is removed and the old file is left whole.
// `mode` is used for a new file; an existing file keeps its own.
bool WriteFileAtomically(const std::string& native, const void* data, std::size_t size,
                         unsigned mode = 0666);

// A fresh hidden temporary file in `folder`, open for writing; -1 on failure.
int CreateTemporaryBeside(const std::string& native, std::string& temporaryPath);

// Syncs and closes `fd`, then renames `temporaryPath` over `native`; removes
// the temporary file on failure.
bool CommitTemporary(int fd, const std::string& temporaryPath, const std::string& native);

}  // namespace win32::detail
