#pragma once
// The zone tools' pixel access over a bitmap's scan lines. Reads outside the
// picture find nothing and writes outside are dropped.
#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace ostrel {

// Bytes a pixel of that format takes in a scan line, read off the rows of a 4 x 2
// bitmap (3 x 4 bytes fill a row exactly, so no padding blurs the measure), once a
// format.
inline int octets_par_pixel(TPixelFormat format) {
  static int mesures[pfCustom + 1] = {};
  const auto i = static_cast<std::size_t>(format);
  if (i < std::size(mesures) && mesures[i] != 0) return mesures[i];
  TBitmap essai;
  essai.SetPixelFormat(format);
  essai.SetSize(4, 2);
  const std::ptrdiff_t pas = essai.ConstScanLine(1) - essai.ConstScanLine(0);
  const int octets = static_cast<int>((pas < 0 ? -pas : pas) / 4);
  if (i < std::size(mesures)) mesures[i] = octets;
  return octets;
}

class LignesPixels {
 public:
  explicit LignesPixels(TBitmap* b) : LignesPixels(b, true) {}
  explicit LignesPixels(TImage* image) : LignesPixels(image ? image->Picture()->Bitmap() : nullptr) {}
  // For reading only: the rows are taken without telling the picture's viewers of a
  // change that will not come.
  static const LignesPixels lecture(TImage* image) {
    return LignesPixels(image ? image->Picture()->Bitmap() : nullptr, false);
  }

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  bool dedans(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(largeur_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(hauteur_);
  }
  const std::uint8_t* at(int x, int y) const { return lignes_[static_cast<std::size_t>(y)] + octets_ * x; }

  // Pixel (sx, sy) of `source` to (dx, dy) here, when both lie inside.
  void copie(const LignesPixels& source, int sx, int sy, int dx, int dy) {
    if (!source.dedans(sx, sy) || !dedans(dx, dy)) return;
    copie_octets(source.at(sx, sy), ecrit(dx, dy), octets_);
  }
  int octets() const { return octets_; }
  // The rows, for loops that keep a row at hand (the pointers are not reloaded after
  // each byte written, as they are through the vector).
  const std::uint8_t* const* lignes() const { return lignes_.data(); }
  std::uint8_t* const* lignes_ecrites() { return lignes_.data(); }
  // One pixel as copie writes it, from bytes s to bytes d: both four bytes a pixel
  // (one word), or any sizes, `octets` being d's.
  static void copie_mot(const std::uint8_t* s, std::uint8_t* d) {
    constexpr std::uint32_t opaque = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    std::uint32_t v;
    std::memcpy(&v, s, 4);
    v |= opaque;
    std::memcpy(d, &v, 4);
  }
  static void copie_octets(const std::uint8_t* s, std::uint8_t* d, int octets) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2];
    if (octets == 4) d[3] = 0xFF;
  }
  TColor couleur(int x, int y) const {
    if (!dedans(x, y)) return clInvalid;
    const std::uint8_t* p = at(x, y);
    return static_cast<TColor>(p[2] | (p[1] << 8) | (p[0] << 16));
  }
  void blanc(int x, int y) {
    if (!dedans(x, y)) return;
    std::memset(ecrit(x, y), 0xFF, static_cast<std::size_t>(octets_));
  }

 private:
  LignesPixels(TBitmap* b, bool ecriture)
      : largeur_(b ? b->Width() : 0), hauteur_(b ? b->Height() : 0),
        octets_(b ? octets_par_pixel(b->PixelFormat()) : 3) {
    lignes_.reserve(static_cast<std::size_t>(hauteur_));
    for (int y = 0; y < hauteur_; ++y)
      lignes_.push_back(ecriture ? b->ScanLine(y) : const_cast<std::uint8_t*>(b->ConstScanLine(y)));
  }
  std::uint8_t* ecrit(int x, int y) { return lignes_[static_cast<std::size_t>(y)] + octets_ * x; }

  int largeur_, hauteur_, octets_;
  std::vector<std::uint8_t*> lignes_;
};

// x takes a copy of y's picture, as TForm1::prend does, but into the bitmap x already
// holds when y's has its size and format: no new picture for each step.
inline void recopie_image(TImage* x, const TImage* y) {
  if (!x || !y || x == y) return;
  auto* cible = dynamic_cast<TBitmap*>(x->Picture()->Graphic());
  const auto* source = dynamic_cast<const TBitmap*>(y->Picture()->Graphic());
  if (cible && source)
    cible->CopyFrom(*source);
  else
    x->Picture()->Assign(y->Picture());
}

}  // namespace ostrel
