#pragma once
// A JPEG photo as a camera writes it, with an EXIF orientation tag.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/Vcl.h"

namespace ostrel_test {

// A JPEG file of `b`, with an EXIF orientation tag when `orientation` is above 0.
inline void ecrit_jpeg(const std::filesystem::path& p, TBitmap& b, int orientation = 0) {
  TJPEGImage j;
  j.Assign(&b);
  std::vector<std::uint8_t> octets;
  j.SaveToStream(octets);
  if (orientation > 0) {
    const std::uint8_t exif[] = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                                 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                                 static_cast<std::uint8_t>(orientation), 0, 0, 0, 0, 0, 0, 0};
    octets.insert(octets.begin() + 2, std::begin(exif), std::end(exif));
  }
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
}

// A portrait as a camera stores it: 40 x 20 on its side, left half red, right
// half blue, with the tag 6 that shows it turned right (red on top).
inline void ecrit_portrait_couche(const std::filesystem::path& p) {
  TBitmap couchee;
  couchee.SetSize(40, 20);
  couchee.Canvas()->Brush()->SetColor(clRed);
  couchee.Canvas()->FillRect(TRect{0, 0, 20, 20});
  couchee.Canvas()->Brush()->SetColor(clBlue);
  couchee.Canvas()->FillRect(TRect{20, 0, 40, 20});
  ecrit_jpeg(p, couchee, 6);
}

// Whether `p` shows that portrait as the original does, from its pixels alone:
// 20 x 40, red on top, blue below, and no orientation tag to turn it again.
inline testing::AssertionResult portrait_debout(const std::filesystem::path& p) {
  if (const int o = jpeg::ReadOrientationFile(p.string()); o != jpeg::kUpright)
    return testing::AssertionFailure() << p << " carries orientation " << o;
  const jpeg::DecodeResult r = jpeg::DecodeFile(p.string());
  if (!r) return testing::AssertionFailure() << p << ": " << r.error;
  if (r.value.width != 20 || r.value.height != 40)
    return testing::AssertionFailure() << p << " is " << r.value.width << " x " << r.value.height;
  const std::uint8_t* haut = &r.value.pixels[(5 * 20 + 10) * 3];
  const std::uint8_t* bas = &r.value.pixels[(35 * 20 + 10) * 3];
  if (haut[0] < 200 || haut[2] > 60 || bas[0] > 60 || bas[2] < 200)
    return testing::AssertionFailure() << p << " is not red on top and blue below";
  return testing::AssertionSuccess();
}

}  // namespace ostrel_test
