#pragma once
// The one loader of photos: every window that shows a photo file reads it here,
// so that a photo taken turned shows upright wherever it is shown.
#include <string>

class TBitmap;

namespace ostrel {

// The picture of a file by its content (BMP, JPEG or another kind the platform
// reads), laid upright as its JPEG orientation tag says. A picture that cannot
// be read throws EInvalidGraphic (EPictureTooLarge over the limit) and leaves
// `lue` as it was.
void lit_photo(const std::string& chemin, TBitmap& lue);

}  // namespace ostrel
