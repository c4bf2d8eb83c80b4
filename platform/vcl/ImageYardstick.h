#pragma once
// The yardstick the picture benchmarks measure against: plain deep copies of a
// picture of the given size in a bitmap's four-byte rows, with nothing of the layer around them.
#include "platform/vcl/Export.h"

VCL_API void PlainImageCopies(int width, int height, int count);
