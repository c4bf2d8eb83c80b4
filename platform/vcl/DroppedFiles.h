#pragma once
// Files dropped on a form: the WM_DROPFILES handle and its queries, as on the
// original platform.
#include <string>
#include <vector>

#include "platform/vcl/Export.h"

using HDROP = void*;

// Copies the name of file `index` (UTF-8, zero-terminated, cut to fit) into `buffer`
// and returns its length without the terminator; with a null buffer, returns the
// length only. Index 0xFFFFFFFF returns the number of files. 0 for an unknown
// handle or index.
VCL_API unsigned DragQueryFile(HDROP drop, unsigned index, char* buffer, unsigned size);
VCL_API std::vector<std::string> DroppedFileNames(HDROP drop);
// Releases the handle; the layer also releases it after Dispatch when the handler did not.
VCL_API void DragFinish(HDROP drop);

// For the layer and tests: a handle holding these names; true while a handle is unreleased.
VCL_API HDROP MakeDroppedFiles(const std::vector<std::string>& names);
VCL_API bool IsDroppedFiles(HDROP drop);

// The original's free function form: registers `window` (a form's Handle()).
VCL_API void DragAcceptFiles(void* window, bool accept);
