#pragma once
// The file and folder helpers of the original's run-time library. Every path is
// spelled as the program spells it and goes through MapPath.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/Clock.h"

namespace win32 {

bool FileExists(const std::string& path);       // a file (or a link to one), not a folder
bool DirectoryExists(const std::string& path);

// One level: false when the folder exists already or its parent is missing.
bool CreateDir(const std::string& path);
// Every missing level; true when the folder is there afterwards.
bool ForceDirectories(const std::string& path);

bool DeleteFile(const std::string& path);  // files only
bool RemoveDir(const std::string& path);   // empty folders only

// Renames a file or folder; refused when the new name exists already, as on the original.
bool RenameFile(const std::string& oldPath, const std::string& newPath);
// As RenameFile, and across file systems too: a copy of the whole file or
// folder, then the source is deleted (only once the copy is complete).
bool MoveFile(const std::string& oldPath, const std::string& newPath);

// Copies a file; the target appears whole or not at all, keeping the source's
// last-write time. With failIfExists an existing target is left alone and false returned.
bool CopyFile(const std::string& source, const std::string& target, bool failIfExists = false);

// Copies a folder with everything in it into `target` (created); links are not followed.
bool CopyTree(const std::string& source, const std::string& target);
// Deletes a folder with everything in it, never following a link out of it.
bool RemoveTree(const std::string& path);

std::int64_t FileSize(const std::string& path);  // -1 when there is no such file

// The current folder as a native absolute path, without a trailing '/' (except "/").
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);

// Last-write time in local time, to the two-second resolution of the original's
// file stamps; nothing for a missing file.
std::optional<TDateTime> FileLastWriteTime(const std::string& path);

// Removes what interrupted writes of this program left in `folder` and in its
// sub-folders down to `depth` levels: the temporary files (and the staging
// folders of moves) whose names carry our mark, belong to this user and name a
// process that no longer runs. Links are not followed; nothing else is touched.
// Returns how many were removed.
int RemoveInterruptedWrites(const std::string& folder, int depth);

// Hidden files are the names beginning with a dot.
bool IsHiddenName(const std::string& name);

}  // namespace win32
