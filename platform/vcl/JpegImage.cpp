/*
 * Keeps a picture in up to two forms: compressed data and a bitmap. Loaded JPEG data is decoded by
 * DIBNeeded when Frame or Compress needs pixels; an assigned bitmap is compressed by JPEGNeeded
 * when it is saved. While there is data, it decides the size, and the bitmap can be dropped and
 * decoded again. Without data the bitmap is the only copy and must be kept.
 */
#include "platform/vcl/JpegImage.h"

#include <QImage>
#include <algorithm>

#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/QImageCodec.h"
#include "platform/vcl/Bitmap.h"

namespace {

jpeg::Scale ToScale(TJPEGScale s) {
  switch (s) {
    case jsHalf: return jpeg::Scale::Half;
    case jsQuarter: return jpeg::Scale::Quarter;
    case jsEighth: return jpeg::Scale::Eighth;
    default: return jpeg::Scale::Full;
  }
}

}  // namespace

TJPEGImage::TJPEGImage() = default;

TJPEGImage::TJPEGImage(const TJPEGImage& other) : TGraphic() { Assign(&other); }

TJPEGImage& TJPEGImage::operator=(const TJPEGImage& other) {
  Assign(&other);
  return *this;
}

TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const {
  // Worked out from the header's size, so asking for the width does not decode the picture.
  if (!data_.empty()) return jpeg::ScaledSize(fullWidth_, ToScale(scale_));
  return picture_ ? picture_->Width() : 0;
}

int TJPEGImage::Height() const {
  if (!data_.empty()) return jpeg::ScaledSize(fullHeight_, ToScale(scale_));
  return picture_ ? picture_->Height() : 0;
}

void TJPEGImage::SetWidth(int) { throw EJPEG("A JPEG picture cannot be resized"); }
void TJPEGImage::SetHeight(int) { throw EJPEG("A JPEG picture cannot be resized"); }

// Loaded data counts as a picture even before it has been decoded.
bool TJPEGImage::Empty() const { return data_.empty() && (!picture_ || picture_->Empty()); }

// Data already held is not touched; the new quality takes effect at the next Compress.
void TJPEGImage::SetCompressionQuality(int q) { quality_ = std::clamp(q, 1, 100); }

void TJPEGImage::SetScale(TJPEGScale s) {
  if (s == scale_) return;
  scale_ = s;
  if (!data_.empty()) picture_.reset();  // decoded again at the new scale
  Changed();
}

void TJPEGImage::SetGrayscale(bool g) {
  if (g == grayscale_) return;
  grayscale_ = g;
  // Only a bitmap that can be decoded again is dropped; an assigned one stays, and the setting is
  // used when it is compressed.
  if (!data_.empty()) picture_.reset();
  Changed();
}

void TJPEGImage::DIBNeeded() const {
  if (picture_ || data_.empty()) return;
  jpeg::DecodeOptions options;
  options.scale = ToScale(scale_);
  options.grayscale = grayscale_;
  options.maxWidth = MaxPictureWidth();
  options.maxHeight = MaxPictureHeight();
  QImage image;
  const std::string why = jpeg::DecodeToQImage(data_.data(), data_.size(), options, image);
  // Thrown before picture_ is set, so a failed decode leaves nothing half made and the next call
  // tries again.
  if (!why.empty()) throw EJPEG(why);
  auto picture = std::make_unique<TBitmap>();
  picture->SetImage(image);
  picture_ = std::move(picture);
}

void TJPEGImage::JPEGNeeded() {
  if (!data_.empty()) return;
  Compress();
}

void TJPEGImage::Compress() {
  // Loaded data is decoded at the current scale and greyness first, so compressing it again makes
  // those settings part of the new data.
  DIBNeeded();
  if (!picture_ || picture_->Empty()) throw EJPEG("Cannot compress an empty picture");
  jpeg::EncodeResult encoded = jpeg::EncodeQImage(picture_->Image(), quality_, grayscale_);
  if (!encoded) throw EJPEG(encoded.error);
  data_ = std::move(encoded.value);
  // The compressed data is the picture from now on: its size is the picture's size.
  fullWidth_ = picture_->Width();
  fullHeight_ = picture_->Height();
  // Without this the scale would count twice: a picture decoded at half size would be halved again
  // by Width and Height.
  scale_ = jsFullSize;
}

// Quality, scale and greyness survive, and OnChange is not told; the callers do that once the new
// content is in place.
void TJPEGImage::Clear() {
  data_.clear();
  fullWidth_ = fullHeight_ = 0;
  picture_.reset();
}

void TJPEGImage::LoadFromStream(const std::vector<std::uint8_t>& bytes) {
  switch (DetectPictureFormat(bytes)) {
    case TPictureFileFormat::Jpeg: {
      const jpeg::InfoResult info = jpeg::ReadInfoMemory(bytes.data(), bytes.size());
      // The header and the size are checked before Clear, so a refused file leaves the old picture
      // in place. Damage further on in the data shows only when it is decoded.
      if (!info) throw EJPEG(info.error);
      if (info.value.width > MaxPictureWidth() || info.value.height > MaxPictureHeight())
        throw EPictureTooLarge("JPEG picture too large (" + std::to_string(info.value.width) + " x " +
                    std::to_string(info.value.height) + ", at most " + std::to_string(MaxPictureWidth()) +
                    " x " + std::to_string(MaxPictureHeight()) + ")");
      Clear();
      data_ = bytes;
      fullWidth_ = info.value.width;
      fullHeight_ = info.value.height;
      break;
    }
    case TPictureFileFormat::Bmp: {
      auto picture = std::make_unique<TBitmap>();
      picture->LoadFromStream(bytes);
      Clear();
      picture_ = std::move(picture);
      break;
    }
    default: {
      // Another picture kind under a JPEG name is read by its content too.
      auto picture = std::make_unique<TBitmap>();
      try {
        picture->LoadFromStream(bytes);
      } catch (const EPictureTooLarge&) {
        // EPictureTooLarge is itself an EInvalidGraphic, so it has to be caught first or it would
        // be reported as "Not a JPEG picture".
        throw;
      } catch (const EInvalidGraphic&) {
        throw EJPEG("Not a JPEG picture");
      }
      Clear();
      picture_ = std::move(picture);
      break;
    }
  }
  Changed();
}

void TJPEGImage::SaveToStream(std::vector<std::uint8_t>& bytes) {
  // Data that was loaded is written back byte for byte, whatever quality, scale or greyness is set
  // now.
  JPEGNeeded();
  bytes = data_;
}

void TJPEGImage::Assign(const TGraphic* source) {
  if (source == this) return;
  if (!source) {
    Clear();
    Changed();
    return;
  }
  if (const auto* other = dynamic_cast<const TJPEGImage*>(source)) {
    data_ = other->data_;
    fullWidth_ = other->fullWidth_;
    fullHeight_ = other->fullHeight_;
    // The decoded bitmap is copied along with the data, so the copy need not decode again and
    // shares nothing with its source.
    picture_.reset(other->picture_ ? new TBitmap(*other->picture_) : nullptr);
    quality_ = other->quality_;
    scale_ = other->scale_;
    grayscale_ = other->grayscale_;
    performance_ = other->performance_;
    transparent_ = other->transparent_;
    Changed();
    return;
  }
  auto picture = std::make_unique<TBitmap>();
  // Copied before Clear, so a copy that throws leaves the old picture untouched.
  picture->Assign(source);
  picture->SetTransparent(false);
  Clear();
  picture_ = std::move(picture);
  Changed();
}

TGraphic* TJPEGImage::Clone() const { return new TJPEGImage(*this); }

const QImage* TJPEGImage::Frame() const {
  // May throw EJPEG, as the first call decodes. The image belongs to picture_, so the pointer must
  // not be kept past a change of scale, greyness or content.
  DIBNeeded();
  return picture_ ? picture_->Frame() : nullptr;
}
