#pragma once
// Bitmaps by number from a picture library (the original's bitmap resources).
// A picture library is a shared library of ours exporting, with C linkage,
//   const unsigned char* bitmap_numero(int number, unsigned long* size);
// which hands back the bytes of a BMP file (nullptr when it has no such number).
#include "platform/vcl/Export.h"
#include "platform/win32/Library.h"

class TBitmap;

// The export every picture library carries.
inline constexpr const char* kBitmapExport = "bitmap_numero";

// Loads bitmap `number` of `module` into `bitmap`; EInvalidGraphic when the
// library is not loaded, is no picture library or lacks that number (the
// bitmap then keeps what it held).
VCL_API void LoadBitmapResource(TBitmap* bitmap, win32::HMODULE module, int number);
