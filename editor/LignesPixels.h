#pragma once
// The zone tools' pixel access over a bitmap's scan lines. Reads outside the
// picture find nothing and writes outside are dropped.
#include <algorithm>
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
    // One writable row gives the picture its own rows and tells its viewers once; the
    // others are the same rows, taken without telling them again at each one.
    if (ecriture && hauteur_ > 0) b->ScanLine(0);
    if (hauteur_ <= 0) return;
    // The rows a fixed step apart, as a picture's are (RangeesMots): two asked for.
    auto* premiere = const_cast<std::uint8_t*>(b->ConstScanLine(0));
    const std::ptrdiff_t pas = hauteur_ > 1 ? b->ConstScanLine(1) - premiere : 0;
    for (int y = 0; y < hauteur_; ++y) lignes_.push_back(premiere + pas * y);
  }
  std::uint8_t* ecrit(int x, int y) { return lignes_[static_cast<std::size_t>(y)] + octets_ * x; }

  int largeur_, hauteur_, octets_;
  std::vector<std::uint8_t*> lignes_;
};

// The bitmap of a picture drawn as it is, four bytes a pixel, else nullptr: the
// row loops below take only those, the canvas does the others.
inline TBitmap* bitmap_mots(TImage* image) {
  auto* b = image ? dynamic_cast<TBitmap*>(image->Picture()->Graphic()) : nullptr;
  return b && b->Width() > 0 && b->Height() > 0 && octets_par_pixel(b->PixelFormat()) == 4 ? b : nullptr;
}

// The four bytes a pixel of `b` has in its rows where its transparent colour is drawn
// (alpha left out), as the canvas compares them.
inline std::uint32_t mot_transparent(const TBitmap& b) {
  const auto c = static_cast<std::uint32_t>(ColorToRGB(b.TransparentColor()));
  return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// n pixels of a zone's row s laid on the row d: opaque as a copy, or transparent,
// leaving out the key colour, as the canvas draws them.
inline void pose_segment(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, bool transparent,
                         std::uint32_t cle) {
  if (n <= 0) return;
  if (!transparent) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
    return;
  }
  for (int x = 0; x < n; ++x) {  // a select without branches, which the compiler vectorises
    const std::uint32_t v = s[x];
    const std::uint32_t garde = -static_cast<std::uint32_t>((v & 0xFFFFFFu) == cle);
    d[x] = (d[x] & garde) | ((v | 0xFF000000u) & ~garde);
  }
}

// A writable row of a bitmap whose rows were made its own by a ScanLine before.
inline std::uint32_t* ligne_mots(TBitmap& b, int y) {
  return reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(b.ConstScanLine(y)));
}
inline const std::uint32_t* ligne_mots(const TBitmap& b, int y) {
  return reinterpret_cast<const std::uint32_t*>(b.ConstScanLine(y));
}

// The rows of a bitmap four bytes a pixel (not empty), a fixed step apart as a
// picture's are: two asked for, the others found by the step.
class RangeesMots {
 public:
  explicit RangeesMots(const TBitmap& b)
      : premiere_(b.ConstScanLine(0)), pas_(b.Height() > 1 ? b.ConstScanLine(1) - premiere_ : 0) {}
  // Writable where the rows were made the bitmap's own by a ScanLine before.
  std::uint32_t* operator[](int y) const {
    return reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(premiere_ + pas_ * y));
  }

 private:
  const std::uint8_t* premiere_;
  std::ptrdiff_t pas_;
};

// `cible` <- the top-left w x h of `vue` at (vx, vy), then `zone` (may be nullptr or
// empty) laid at (zx, zy) with its own transparency: what a CopyRect and a Draw of a
// bitmap canvas leave, clipped alike, but each row of `cible` written once while in
// the cache. All three four bytes a pixel (bitmap_mots), `cible` neither of the others.
// `double_vue` (the view's size and pixel size, none of the others) takes a copy of
// the whole view as well, each row of the view read once for both.
inline void copie_et_pose(TBitmap& cible, const TBitmap& vue, int vx, int vy, int w, int h, const TBitmap* zone,
                          int zx, int zy, TBitmap* double_vue = nullptr) {
  const int lc = cible.Width(), hc = cible.Height();
  const int lz = zone ? zone->Width() : 0, hz = zone ? zone->Height() : 0;
  const bool transparent = zone && zone->Transparent();
  const std::uint32_t cle = transparent ? mot_transparent(*zone) : 0;
  // The copy's columns in the target, and the zone's (in its own coordinates).
  const int cx0 = std::max(vx, 0), cx1 = std::min({vx + w, vx + vue.Width(), lc});
  const int zx0 = std::max(0, -zx), zx1 = std::min(lz, lc - zx);
  const int y0 = std::max(0, std::min(vy, zy)), y1 = std::min(hc, std::max(vy + std::min(h, vue.Height()), zy + hz));
  const RangeesMots lignes_vue(vue);
  // The view's rows [a, b) into the double, whole.
  const int hv = vue.Height();
  if (double_vue) double_vue->ScanLine(0);
  const RangeesMots lignes_double = double_vue ? RangeesMots(*double_vue) : lignes_vue;
  auto double_lignes = [&](int a, int b) {
    for (int ys = std::max(a, 0); double_vue && ys < std::min(b, hv); ++ys)
      std::memcpy(lignes_double[ys], lignes_vue[ys], static_cast<std::size_t>(vue.Width()) * 4);
  };
  if (lc <= 0 || hc <= 0 || y1 <= y0) {
    double_lignes(0, hv);
    return;
  }
  double_lignes(0, y0 - vy);
  cible.ScanLine(0);  // its own rows, its viewers told once
  const RangeesMots lignes_cible(cible);
  const RangeesMots lignes_zone = hz > 0 ? RangeesMots(*zone) : lignes_vue;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* d = lignes_cible[y];
    const int ys = y - vy;
    if (ys >= 0 && ys < h && ys < hv && cx1 > cx0)
      std::memcpy(d + cx0, lignes_vue[ys] + (cx0 - vx), static_cast<std::size_t>(cx1 - cx0) * 4);
    double_lignes(ys, ys + 1);
    const int yz = y - zy;
    if (yz >= 0 && yz < hz) pose_segment(d + zx + zx0, lignes_zone[yz] + zx0, zx1 - zx0, transparent, cle);
  }
  double_lignes(y1 - vy, hv);
}

// The next commit (TForm1::copie_vue_et_zone) copies the view aside as well, on its
// way, when `demande`; it asks no more when false.
void demande_double_vue(bool demande);
// The snapshot `cliche` takes that copy, exchanged, not copied, when `vue` is still
// the view copied and the copy would be what recopie_image(cliche, vue) leaves; false,
// nothing done, otherwise.
bool prend_double_vue(TImage* cliche, TImage* vue);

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
