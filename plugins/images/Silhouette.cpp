/*
 * Draws mannequin pictures pixel by pixel and keeps them in memory as finished BMP files. A
 * picture number picks a Modele, from which Figure works out a set of overlapping simple shapes.
 * dessine tests the pixels against those shapes and turns them into palette indices, and bmp8
 * wraps the indices in the file format. garde stands apart from the drawing: it runs the function
 * it is given on the first request for a number and hands out the stored bytes afterwards.
 */
#include "plugins/images/Silhouette.h"

#include <cmath>
#include <map>

namespace images {
namespace {

constexpr int kLargeur = 200;
constexpr int kHauteur = 450;

enum class Genre { Homme, Femme, Fillette, Garcon };

struct Modele {
  Genre genre;
  bool profil;
  int variante;  // small changes of stance between the models of one kind
};

// The Classique set, in the order of its names.
const Modele kClassique[18] = {
    {Genre::Homme, false, 1},    {Genre::Homme, true, 1},     {Genre::Homme, false, 2},
    {Genre::Homme, true, 2},     {Genre::Homme, false, 3},    {Genre::Femme, false, 1},
    {Genre::Femme, true, 1},     {Genre::Femme, false, 2},    {Genre::Femme, true, 2},
    {Genre::Femme, false, 3},    {Genre::Femme, true, 3},     {Genre::Femme, true, 4},
    {Genre::Fillette, false, 1}, {Genre::Fillette, true, 1},  {Genre::Fillette, false, 2},
    {Genre::Fillette, true, 2},  {Genre::Garcon, false, 1},   {Genre::Garcon, true, 1}};

struct Ellipse {
  double cx, cy, rx, ry;
  bool contient(double x, double y) const {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  }
};

// A band between two heights whose half-width runs linearly from top to bottom.
struct Tronc {
  double cx, haut, bas, demiHaut, demiBas, decalage = 0;
  bool contient(double x, double y) const {
    if (y < haut || y > bas) return false;
    // t goes from 0 at the top to 1 at the bottom, so bas must differ from haut. With half-widths
    // 30 and 10, the band reaches 20 to either side at mid-height, around a centre moved by half
    // of decalage.
    const double t = (y - haut) / (bas - haut);
    const double demi = demiHaut + (demiBas - demiHaut) * t;
    const double centre = cx + decalage * t;
    return std::fabs(x - centre) <= demi;
  }
};

class Figure {
 public:
  explicit Figure(const Modele& m, bool moderne) {
    const bool enfant = m.genre == Genre::Fillette || m.genre == Genre::Garcon;
    const bool femme = m.genre == Genre::Femme || m.genre == Genre::Fillette;
    const double echelle = enfant ? 0.72 : 1.0;
    const double cx = kLargeur / 2.0;
    const double sol = 440;
    // An adult is 420 high, which puts haut at 20 and u at 52.5; a child is 302.4 high, with haut
    // at 137.6 and u at 37.8. Both stand on the same ground line.
    const double taille = 420 * echelle;
    const double haut = sol - taille;
    const double u = taille / 8;  // the classic eight heads of a figure
    const double epaules = (femme ? 0.9 : 1.05) * u * (moderne ? 1.1 : 1.0);
    const double hanches = (femme ? 0.95 : 0.8) * u;
    const double largeur = m.profil ? 0.55 : 1.0;
    tete_ = {cx + (m.profil ? 0.1 * u : 0), haut + 0.5 * u, 0.36 * u, 0.5 * u};
    cou_ = {cx, haut + 0.9 * u, haut + 1.25 * u, 0.14 * u, 0.16 * u};
    buste_ = {cx, haut + 1.25 * u, haut + 3.0 * u, epaules * largeur, 0.62 * u * largeur};
    bassin_ = {cx, haut + 3.0 * u, haut + 4.0 * u, 0.62 * u * largeur, hanches * largeur};
    const double ecart = m.profil ? 0 : 0.32 * u + 0.04 * u * m.variante;
    // The legs begin 0.1 u above the lower end of the pelvis, so no gap opens between them. A
    // larger variante sets them further apart and leans the feet outward; in profile they share
    // one starting point and part only towards the ground.
    jambeG_ = {cx - ecart, haut + 3.9 * u, sol, 0.3 * u, 0.1 * u, -0.05 * u * m.variante};
    jambeD_ = {cx + ecart, haut + 3.9 * u, sol, 0.3 * u, 0.1 * u, 0.05 * u * m.variante};
    const double bras = m.profil ? 0 : epaules * largeur - 0.05 * u;
    brasG_ = {cx - bras, haut + 1.35 * u, haut + 4.1 * u, 0.14 * u, 0.09 * u, -0.25 * u};
    brasD_ = {cx + bras, haut + 1.35 * u, haut + 4.1 * u, 0.14 * u, 0.09 * u, 0.25 * u};
    nez_ = m.profil;
    nezX_ = tete_.cx + tete_.rx;
    nezY_ = tete_.cy;
    // Odd variants of women and girls wear the skirt; the Modern woman is built with variant 2 and
    // so goes without.
    jupe_ = femme && m.variante % 2 == 1;
    jupeForme_ = {cx, haut + 3.0 * u, haut + 4.9 * u, 0.62 * u * largeur, 1.25 * u * largeur};
  }

  bool contient(double x, double y) const {
    if (tete_.contient(x, y) || cou_.contient(x, y) || buste_.contient(x, y) ||
        bassin_.contient(x, y) || jambeG_.contient(x, y) || jambeD_.contient(x, y) ||
        brasG_.contient(x, y) || brasD_.contient(x, y))
      return true;
    if (jupe_ && jupeForme_.contient(x, y)) return true;
    // The nose is a triangle pointing right: 6 pixels to either side of nezY_ at its base, nothing
    // at its tip. It starts 2 pixels inside the head so that the two join.
    if (nez_ && x >= nezX_ - 2 && x <= nezX_ + 8 && std::fabs(y - nezY_) <= (nezX_ + 8 - x) * 0.6)
      return true;
    return false;
  }

 private:
  Ellipse tete_{};
  Tronc cou_{}, buste_{}, bassin_{}, jambeG_{}, jambeD_{}, brasG_{}, brasD_{}, jupeForme_{};
  bool nez_ = false, jupe_ = false;
  double nezX_ = 0, nezY_ = 0;
};

// Palette entries.
constexpr std::uint8_t kBlanc = 0, kNoir = 1, kChair = 2, kTissu = 3;

void pose16(std::vector<std::uint8_t>& b, std::size_t o, unsigned v) {
  b[o] = static_cast<std::uint8_t>(v);
  b[o + 1] = static_cast<std::uint8_t>(v >> 8);
}
void pose32(std::vector<std::uint8_t>& b, std::size_t o, unsigned v) {
  for (int i = 0; i < 4; ++i) b[o + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bottom-up 8-bit Windows bitmap of the given palette indices.
std::vector<std::uint8_t> bmp8(const std::vector<std::uint8_t>& pixels) {
  // BMP rows must fill a multiple of 4 bytes; a width of 200 already does, so the rounding only
  // matters if kLargeur changes.
  const unsigned pas = (kLargeur + 3) & ~3u;
  // This comes to 1078. Room is kept for 256 palette entries although 4 are declared and filled,
  // so the pixel offset in the header must be this value.
  const unsigned debut = 14 + 40 + 256 * 4;
  std::vector<std::uint8_t> b(debut + pas * kHauteur, 0);
  b[0] = 'B';
  b[1] = 'M';
  pose32(b, 2, static_cast<unsigned>(b.size()));
  pose32(b, 10, debut);
  pose32(b, 14, 40);
  pose32(b, 18, kLargeur);
  pose32(b, 22, kHauteur);
  pose16(b, 26, 1);
  pose16(b, 28, 8);
  pose32(b, 34, pas * kHauteur);
  pose32(b, 38, 2835);
  pose32(b, 42, 2835);
  pose32(b, 46, 4);
  const std::uint8_t palette[4][3] = {{255, 255, 255}, {0, 0, 0}, {196, 214, 236}, {120, 96, 160}};
  for (int i = 0; i < 4; ++i) {  // B, G, R, 0
    b[54 + 4 * i] = palette[i][2];
    b[55 + 4 * i] = palette[i][1];
    b[56 + 4 * i] = palette[i][0];
  }
  for (int y = 0; y < kHauteur; ++y)
    for (int x = 0; x < kLargeur; ++x)
      b[debut + static_cast<std::size_t>(kHauteur - 1 - y) * pas + x] = pixels[y * kLargeur + x];
  return b;
}

std::vector<std::uint8_t> dessine(const Modele& m, Trait trait, bool moderne) {
  const Figure f(m, moderne);
  std::vector<std::uint8_t> dedans(kLargeur * kHauteur, 0);
  // The half added to each coordinate tests the centre of the pixel rather than its corner.
  for (int y = 0; y < kHauteur; ++y)
    for (int x = 0; x < kLargeur; ++x) dedans[y * kLargeur + x] = f.contient(x + 0.5, y + 0.5);
  // Coordinates beyond the picture count as outside. This keeps the neighbour tests below within
  // the array and gives a black edge to a figure that touches the border.
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kLargeur && y < kHauteur && dedans[y * kLargeur + x];
  };
  std::vector<std::uint8_t> pixels(kLargeur * kHauteur, kBlanc);
  for (int y = 0; y < kHauteur; ++y)
    for (int x = 0; x < kLargeur; ++x) {
      if (!inside(x, y)) continue;
      const bool bord = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      if (bord)
        pixels[y * kLargeur + x] = kNoir;
      else if (trait == Trait::Plein)
        pixels[y * kLargeur + x] = moderne ? kTissu : kChair;
    }
  return bmp8(pixels);
}

}  // namespace

std::vector<std::uint8_t> classique(int numero, Trait trait) {
  if (numero < 1 || numero > 18) return {};
  return dessine(kClassique[numero - 1], trait, false);
}

std::vector<std::uint8_t> moderne(int numero) {
  if (numero < 1 || numero > 2) return {};
  const Modele m{numero == 1 ? Genre::Homme : Genre::Femme, false, 2};
  return dessine(m, Trait::Plein, true);
}

const unsigned char* garde(int numero, const std::function<std::vector<std::uint8_t>()>& dessin,
                           unsigned long* taille) {
  // The key is the number alone, so one copy of this map can serve only one set of pictures. Map
  // entries do not move when others are added, so pointers already handed out stay valid. An empty
  // drawing is kept too, and is not tried again.
  static std::map<int, std::vector<std::uint8_t>> gardees;
  auto it = gardees.find(numero);
  if (it == gardees.end()) it = gardees.emplace(numero, dessin()).first;
  if (taille) *taille = it->second.size();
  return it->second.empty() ? nullptr : it->second.data();
}

}  // namespace images
