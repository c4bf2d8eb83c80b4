#pragma once
// The file and folder helpers of the original's run-time library. Every path is
// spelled as the program spells it and goes through MapPath.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/Clock.h"
#include "platform/win32/Export.h"

namespace win32 {

// The one writer of whole files (stores, pictures, lists): the bytes go to a
// hidden temporary file beside the native path `native`, named so that the next
// start knows a crash's left-over, and are synced and renamed over the old file.
// A read-only target is refused; a new file gets `mode`, an existing one keeps
// its own. On failure (errno tells why) the old file is left whole.
WIN32_API bool WriteFileAtomically(const std::string& native, const void* data, std::size_t size,
                                   unsigned mode = 0666);

WIN32_API bool FileExists(const std::string& path);       // a file (or a link to one), not a folder
WIN32_API bool DirectoryExists(const std::string& path);

// One level: false when the folder exists already or its parent is missing.
WIN32_API bool CreateDir(const std::string& path);
// Every missing level; true when the folder is there afterwards.
WIN32_API bool ForceDirectories(const std::string& path);

WIN32_API bool DeleteFile(const std::string& path);  // files only
WIN32_API bool RemoveDir(const std::string& path);   // empty folders only

// Renames a file or folder; refused when the new name exists already, as on the original.
WIN32_API bool RenameFile(const std::string& oldPath, const std::string& newPath);
// As RenameFile, and across file systems too: a copy of the whole file or
// folder, then the source is deleted (only once the copy is complete).
WIN32_API bool MoveFile(const std::string& oldPath, const std::string& newPath);

// Copies a file; the target appears whole or not at all, keeping the source's
// last-write time. With failIfExists an existing target is left alone and false returned.
WIN32_API bool CopyFile(const std::string& source, const std::string& target, bool failIfExists = false);

// Copies a folder with everything in it into `target` (created); links are not followed.
WIN32_API bool CopyTree(const std::string& source, const std::string& target);
// Deletes a folder with everything in it, never following a link out of it.
WIN32_API bool RemoveTree(const std::string& path);

WIN32_API std::int64_t FileSize(const std::string& path);  // -1 when there is no such file

// Bytes the user may still write on the file system holding `path` (a file or
// a folder); -1 when it cannot be told.
WIN32_API std::int64_t FreeSpace(const std::string& path);
// Tests: FreeSpace answers `bytes` from now on; -1 gives the real answer again.
WIN32_API void FakeFreeSpaceForTests(std::int64_t bytes);

// The current folder as a native absolute path, without a trailing '/' (except "/").
WIN32_API std::string GetCurrentDir();
WIN32_API bool SetCurrentDir(const std::string& path);

// Last-write time in local time, to the two-second resolution of the original's
// file stamps; nothing for a missing file.
WIN32_API std::optional<TDateTime> FileLastWriteTime(const std::string& path);

// Removes what interrupted writes of this program left in `folder` and in its
// sub-folders down to `depth` levels: the temporary files (and the staging
// folders of moves) whose names carry our mark, belong to this user and name a
// process that no longer runs. Links are not followed; nothing else is touched.
// Returns how many were removed.
WIN32_API int RemoveInterruptedWrites(const std::string& folder, int depth);

// Hidden files are the names beginning with a dot.
WIN32_API bool IsHiddenName(const std::string& name);

}  // namespace win32
