/*
 * Checks the library and its exported function in turn, then passes the bytes of the numbered
 * picture to the bitmap's own loader.
 */
#include "platform/vcl/ResourceBitmap.h"

#include <string>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Graphics.h"

void LoadBitmapResource(TBitmap* bitmap, win32::HMODULE module, int number) {
  if (bitmap == nullptr) return;
  // The throws below come before the bitmap is touched; a null bitmap has already returned
  // quietly, whatever the module.
  if (module == nullptr) throw EInvalidGraphic("Picture library not loaded");
  using Export = const unsigned char* (*)(int, unsigned long*);
  auto* entry = reinterpret_cast<Export>(win32::GetProcAddress(module, kBitmapExport));
  if (entry == nullptr) throw EInvalidGraphic("Not a picture library");
  unsigned long size = 0;
  const unsigned char* data = entry(number, &size);
  if (data == nullptr || size == 0)
    throw EInvalidGraphic("Resource " + std::to_string(number) + " not found");
  bitmap->LoadFromStream(std::vector<std::uint8_t>(data, data + size));
}
