#pragma once
// The yardstick the picture benchmarks measure against: a plain copy of a picture
// into another of the same size, both made beforehand, in a bitmap's four-byte rows,
// with nothing of the layer around it.
#include <memory>

#include "platform/vcl/Export.h"

class VCL_API PlainImageCopy {
 public:
  PlainImageCopy(int width, int height);
  ~PlainImageCopy();
  PlainImageCopy(const PlainImageCopy&) = delete;
  PlainImageCopy& operator=(const PlainImageCopy&) = delete;
  // Copies the source into the target, every byte.
  void Copy();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
