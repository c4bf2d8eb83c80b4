#pragma once
// The zone tools' pixel access over a bitmap's scan lines. Reads outside the
// picture find nothing and writes outside are dropped.
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace ostrel {

// Bytes a pixel of that format takes in a scan line, read off the rows of a 4 x 2
// bitmap (3 x 4 bytes fill a row exactly, so no padding blurs the measure).
inline int octets_par_pixel(TPixelFormat format) {
  TBitmap essai;
  essai.SetPixelFormat(format);
  essai.SetSize(4, 2);
  const std::ptrdiff_t pas = essai.ScanLine(1) - essai.ScanLine(0);
  return static_cast<int>((pas < 0 ? -pas : pas) / 4);
}

class LignesPixels {
 public:
  explicit LignesPixels(TBitmap* b)
      : largeur_(b ? b->Width() : 0), hauteur_(b ? b->Height() : 0),
        octets_(b ? octets_par_pixel(b->PixelFormat()) : 3) {
    lignes_.reserve(static_cast<std::size_t>(hauteur_));
    for (int y = 0; y < hauteur_; ++y) lignes_.push_back(b->ScanLine(y));
  }
  explicit LignesPixels(TImage* image) : LignesPixels(image ? image->Picture()->Bitmap() : nullptr) {}

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  bool dedans(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(largeur_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(hauteur_);
  }
  std::uint8_t* at(int x, int y) const { return lignes_[static_cast<std::size_t>(y)] + octets_ * x; }

  // Pixel (sx, sy) of `source` to (dx, dy) here, when both lie inside.
  void copie(const LignesPixels& source, int sx, int sy, int dx, int dy) {
    if (!source.dedans(sx, sy) || !dedans(dx, dy)) return;
    const std::uint8_t* s = source.at(sx, sy);
    std::uint8_t* d = at(dx, dy);
    d[0] = s[0], d[1] = s[1], d[2] = s[2];
    if (octets_ == 4) d[3] = 0xFF;
  }
  TColor couleur(int x, int y) const {
    if (!dedans(x, y)) return clInvalid;
    const std::uint8_t* p = at(x, y);
    return static_cast<TColor>(p[2] | (p[1] << 8) | (p[0] << 16));
  }
  void blanc(int x, int y) {
    if (!dedans(x, y)) return;
    std::memset(at(x, y), 0xFF, static_cast<std::size_t>(octets_));
  }

 private:
  int largeur_, hauteur_, octets_;
  std::vector<std::uint8_t*> lignes_;
};

}  // namespace ostrel
