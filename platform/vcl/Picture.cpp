/*
 * Owns at most one graphic and reports its changes through OnChange. Replacements go through Take,
 * which hooks the new graphic's own OnChange, so edits inside the graphic and a swap of the
 * graphic reach the same handler. Replacing the graphic destroys the old one, so pointers obtained
 * from Bitmap or Graphic then dangle.
 */
#include "platform/vcl/Picture.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/jpeg/AtomicFile.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/JpegImage.h"
#include "platform/win32/Paths.h"

namespace {

// Returns the extension in lower case without its dot, or an empty string. A dot before the last
// slash belongs to a folder: "pics.old/scan" has no extension, while "a/B.JPG" gives "jpg".
std::string LowerExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // The unsigned char parameter matters, as tolower is undefined for negative char values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  // Replaces any handler the graphic carried. The lambda holds this picture's address, which stays
  // valid since the picture owns the graphic.
  if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

// Asking for the bitmap can discard a held JPEG picture and fire OnChange.
TBitmap* TPicture::Bitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return bitmap;
  Take(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::SetBitmap(const TBitmap* bitmap) { SetGraphic(bitmap); }

void TPicture::SetGraphic(const TGraphic* graphic) {
  // Setting the held graphic again changes nothing and keeps existing pointers to it valid.
  if (graphic == graphic_.get()) return;
  Take(graphic ? std::unique_ptr<TGraphic>(graphic->Clone()) : nullptr);
}

void TPicture::Assign(const TPicture* source) {
  if (source == this) return;
  SetGraphic(source ? source->Graphic() : nullptr);
}

// The extension picks the class, and content decides for other names. The new graphic is decoded
// before Take, so an exception leaves the held one in place.
void TPicture::LoadFromFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const std::string why = jpeg::ReadWholeFile(win32::MapPath(path), bytes);
  if (!why.empty()) throw EInvalidGraphic(why);

  const std::string ext = LowerExtension(path);
  std::unique_ptr<TGraphic> graphic;
  if (ext == "bmp") {
    graphic = std::make_unique<TBitmap>();
  } else if (ext == "jpg" || ext == "jpeg") {
    graphic = std::make_unique<TJPEGImage>();
  } else {
    switch (DetectPictureFormat(bytes)) {
      case TPictureFileFormat::Jpeg: graphic = std::make_unique<TJPEGImage>(); break;
      default: graphic = std::make_unique<TBitmap>(); break;  // BMP, or another kind Qt reads
    }
  }
  try {
    graphic->LoadFromStream(bytes);
  } catch (const EPictureTooLarge& e) {
    // Thrown again as its own type, so callers can still tell an oversized picture from a bad one.
    throw EPictureTooLarge(std::string(e.what()) + " ('" + path + "')");
  } catch (const EInvalidGraphic& e) {
    // The extension is blamed when neither it nor the content is recognised; otherwise the
    // decoder's reason is kept.
    if (ext != "bmp" && ext != "jpg" && ext != "jpeg" && DetectPictureFormat(bytes) == TPictureFileFormat::Unknown)
      throw EInvalidGraphic("Unknown picture file extension (." + ext + ") ('" + path + "')");
    throw EInvalidGraphic(std::string(e.what()) + " ('" + path + "')");
  }
  Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& path) {
  if (graphic_) graphic_->SaveToFile(path);
}

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }
bool TPicture::Empty() const { return !graphic_ || graphic_->Empty(); }
