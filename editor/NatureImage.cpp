/*
 * Tells the kind of a picture from its name alone, without opening the file.
 */
#include "editor/NatureImage.h"

#include "platform/vcl/SysUtils.h"

namespace ostrel {

NatureImage nature_image(const std::string& chemin) {
  // The folder part is cut off first, so a directory named "jpg" decides nothing.
  const std::string nom = LowerCase(ExtractFileName(chemin));
  const std::string extension = LowerCase(ExtractFileExt(chemin));
  if (extension == ".jpg" || extension == ".jpeg") return NatureImage::Jpeg;
  if (extension == ".bmp") return NatureImage::Bmp;
  // "photo.JPG.old" gets here and gives Jpeg.
  if (nom.find("jpg") != std::string::npos) return NatureImage::Jpeg;
  if (nom.find("bmp") != std::string::npos) return NatureImage::Bmp;
  return NatureImage::Aucune;
}

}  // namespace ostrel
