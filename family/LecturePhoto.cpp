#include "family/LecturePhoto.h"

#include "family/QuartDeTour.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/Bitmap.h"

namespace ostrel {

void lit_photo(const std::string& chemin, TBitmap& lue) {
  // Decoded straight into a bitmap of its own: the target changes only once it is read.
  TBitmap decode;
  decode.LoadFromFile(chemin);
  const int orientation = jpeg::ReadOrientationFile(chemin);
  if (orientation >= 2 && orientation <= 8) {
    redresse(decode, orientation);
    decode.SetPixelFormat(pfDevice);
  }
  lue.Swap(decode);
}

}  // namespace ostrel
