#include "platform/vcl/ImageList.h"

#include <QImage>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace {

// The key colour of the clear pixels: a colour no icon uses.
constexpr QRgb kKey = qRgb(255, 0, 255);

std::unique_ptr<TBitmap> Greyed(const TBitmap& source) {
  QImage image = source.Image().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (p == kKey) continue;
      const int g = 128 + qGray(p) / 2;
      image.setPixel(x, y, qRgb(g, g, g));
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
  greyed_.push_back(Greyed(*copy));
  images_.push_back(std::move(copy));
  return Count() - 1;
}

int TImageList::AddResource(const std::string& resource) {
  QImage source(QString::fromStdString(":/" + resource));
  if (source.isNull()) return -1;
  source = source.convertToFormat(QImage::Format_ARGB32);
  QImage keyed(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb p = source.pixel(x, y);
      keyed.setPixel(x, y, qAlpha(p) < 128 ? kKey : qRgb(qRed(p), qGreen(p), qBlue(p)));
    }
  TBitmap b;
  b.SetImage(keyed);
  b.SetTransparentColor(RGB(255, 0, 255));
  return Add(&b);
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
  if (!canvas || index < 0 || index >= Count()) return;
  canvas->Draw(x, y, enabled ? images_[index].get() : greyed_[index].get());
}

bool TImageList::GetBitmap(int index, TBitmap* image) const {
  if (!image || index < 0 || index >= Count()) return false;
  image->Assign(images_[index].get());
  return true;
}
