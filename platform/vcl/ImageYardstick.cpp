/*
 * Times nothing itself: it copies one 32-bit image over another with a single memcpy, both
 * allocated and filled by the constructor.
 */
#include "platform/vcl/ImageYardstick.h"

#include <QImage>
#include <cstring>

struct PlainImageCopy::Impl {
  QImage source, target;
  int round = 0;
};

PlainImageCopy::PlainImageCopy(int width, int height) : d_(std::make_unique<Impl>()) {
  d_->source = QImage(width, height, QImage::Format_RGB32);  // a bitmap's own rows
  d_->source.fill(Qt::white);
  d_->target = QImage(width, height, QImage::Format_RGB32);
  d_->target.fill(Qt::black);
}

PlainImageCopy::~PlainImageCopy() = default;

void PlainImageCopy::Copy() {
  d_->source.bits()[0] = static_cast<uchar>(++d_->round);  // no copy can be skipped
  // Both images have the same size and format, so the source's byte count fits the target exactly.
  std::memcpy(d_->target.bits(), d_->source.constBits(), static_cast<std::size_t>(d_->source.sizeInBytes()));
}
