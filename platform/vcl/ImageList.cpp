/*
 * Holds pictures by index in three parallel vectors: the picture, its greyed look and its resource
 * path. Added bitmaps are copied at once, while a compiled-in picture stays a path until Draw or
 * GetBitmap first needs it. Greyed looks are made from the picture on the first disabled draw, and
 * both are then kept for later calls.
 */
#include "platform/vcl/ImageList.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace {

// The key colour of the clear pixels: a colour no icon uses.
constexpr QRgb kKey = qRgb(255, 0, 255);

std::unique_ptr<TBitmap> Greyed(const TBitmap& source) {
  QImage image = source.Image().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The top byte of an RGB32 pixel carries no colour, so it is set before comparing with the
      // opaque key. Key pixels stay unchanged and are left out of the greyed look as well.
      const QRgb p = line[x] | 0xFF000000u;
      if (p == kKey) continue;
      // Squeezes the greys into the upper half: black becomes 128 and white 128 + 127 = 255.
      const int g = 128 + qGray(p) / 2;
      line[x] = qRgb(g, g, g);
    }
  }
  auto b = std::make_unique<TBitmap>();
  b->SetImage(image);
  b->SetTransparentColor(RGB(255, 0, 255));
  b->SetTransparent(true);
  return b;
}

}  // namespace

TImageList::TImageList(TComponent* Owner) : TComponent(Owner) {}
TImageList::~TImageList() = default;

int TImageList::Add(const TBitmap* image) {
  auto copy = std::make_unique<TBitmap>(*image);
  copy->SetTransparent(true);
  images_.push_back(std::move(copy));
  // Each add extends all three vectors, so one index fits them all; an empty slot means not made
  // yet.
  greyed_.emplace_back();
  resources_.emplace_back();
  return Count() - 1;
}

int TImageList::AddResource(const std::string& resource) {
  // Read when first drawn: a list's icons are made at start, few are drawn.
  const std::string path = ":/" + resource;
  if (!QFileInfo(QString::fromStdString(path)).isFile()) return -1;
  images_.emplace_back();
  greyed_.emplace_back();
  resources_.push_back(path);
  return Count() - 1;
}

const TBitmap* TImageList::Picture(int index) const {
  // The index must be in range; Draw and GetBitmap check it first. The list owns the bitmap
  // returned.
  std::unique_ptr<TBitmap>& image = images_[index];
  if (image) return image.get();
  QImage source(QString::fromStdString(resources_[index]));
  source = source.convertToFormat(QImage::Format_ARGB32);
  QImage keyed(source.size(), QImage::Format_RGB32);
  // By lines: a call per pixel cost more than the decoding.
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    // A bitmap drawn with a key colour has no half-clear pixels, so alpha is cut at 128: 127 turns
    // into the key, 128 becomes fully opaque.
    for (int x = 0; x < source.width(); ++x) out[x] = qAlpha(in[x]) < 128 ? kKey : in[x] | 0xFF000000u;
  }
  image = std::make_unique<TBitmap>();
  image->SetImage(keyed);
  image->SetTransparentColor(RGB(255, 0, 255));
  image->SetTransparent(true);
  return image.get();
}

const TBitmap* TImageList::GreyedPicture(int index) const {
  std::unique_ptr<TBitmap>& greyed = greyed_[index];
  if (!greyed) greyed = Greyed(*Picture(index));
  return greyed.get();
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
  if (!canvas || index < 0 || index >= Count()) return;
  canvas->Draw(x, y, enabled ? Picture(index) : GreyedPicture(index));
}

bool TImageList::GetBitmap(int index, TBitmap* image) const {
  if (!image || index < 0 || index >= Count()) return false;
  image->Assign(Picture(index));
  return true;
}
