#pragma once
// The symbolic links a folder holds: what a copy meant to bring documents
// must leave out, since a link names whatever it points at, outside or not.
#include <string>
#include <vector>

#include "platform/win32/Export.h"

namespace win32 {

// The links in `folder` and below (never followed), each as its path relative
// to `folder` ("notes/lien"), in listing order.
WIN32_API std::vector<std::string> LinksWithin(const std::string& folder);

}  // namespace win32
