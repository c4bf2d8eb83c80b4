#include "platform/vcl/ImageYardstick.h"

#include <QImage>

void PlainImageCopies(int width, int height, int count) {
  QImage source(width, height, QImage::Format_RGB32);  // a bitmap's own rows
  source.fill(Qt::white);
  QImage target;
  for (int i = 0; i < count; ++i) {
    target = source.copy();
    target.bits()[i % 3] = static_cast<uchar>(i);  // the copy is really written
  }
}
