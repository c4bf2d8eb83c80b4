// Quarter turns and slants of the placed zone.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "editor/EtatEditeur.h"
#include "editor/LignesPixels.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// sin and cos of 45 taken in radians, as every slant variant has always used them.
constexpr double sinus_45 = 0.8509035245341184, cosinus_45 = 0.5253219888177297;

// Asks for the cache line 64 bytes after p ahead of its use, where the compiler can
// say so (an address past the picture is only a hint, never read).
inline void prefetch_suivant(const void* p, bool pour_ecrire) {
#if defined(__GNUC__)
  const auto* a = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) + 64);
  if (pour_ecrire)
    __builtin_prefetch(a, 1);
  else
    __builtin_prefetch(a, 0);
#else
  (void)p, (void)pour_ecrire;
#endif
}

// The scratch picture a turn or a slant is written into, made w x h at four bytes a
// pixel and white, as a new bitmap is. It is kept from one tool to the next (after
// the exchange with the zone it holds the zone's old pixels), so a picture of the
// same size is only whitened over `a_blanchir`: the caller knows the rest is white
// or writes every pixel of it.
void prepare_brouillon(TBitmap*& b, int w, int h, const TRect& a_blanchir) {
  if (!b || b->TransparentMode() != tmAuto) {
    delete b;
    b = new TBitmap;
  }
  TBrush* pinceau = b->Canvas()->Brush();
  pinceau->SetStyle(bsSolid);
  pinceau->SetColor(clWhite);
  if (b->Width() != w || b->Height() != h || b->PixelFormat() != pfDevice) {
    b->SetSize(0, 0);  // resizing would first copy the old pixels in
    b->SetPixelFormat(pfDevice);
    b->SetSize(w, h);
  } else if (a_blanchir.Right > a_blanchir.Left && a_blanchir.Bottom > a_blanchir.Top) {
    b->Canvas()->FillRect(a_blanchir);
  }
}

// The zone's picture becomes the scratch one, whose pixels are exchanged, not copied.
void prend_brouillon(TImage* zone, TBitmap* brouillon) { zone->Picture()->Bitmap()->Swap(*brouillon); }

// The zone's size keeper, turned to w x h. Nothing draws into it, so it stays the
// white of a new bitmap: the one it gave up last turn, kept aside, is the same
// picture SetSize would make, without a new allocation at each turn.
void tourne_taille(TBitmap* b, int w, int h) {
  static TBitmap* mise_de_cote = new TBitmap;  // lives as long as the program
  TBitmap* m = mise_de_cote;
  if (m->Width() == w && m->Height() == h && m->PixelFormat() == b->PixelFormat() && !m->Transparent() &&
      !b->Transparent() && m->TransparentMode() == b->TransparentMode() && b->Width() > 0 && b->Height() > 0) {
    b->Swap(*m);
    return;
  }
  b->SetSize(w, h);
  m->SetSize(0, 0);
  // A very large zone keeps no second picture alive for the whole program.
  if (static_cast<long long>(w) * h <= 4'000'000 && m->TransparentMode() == tmAuto && !m->Transparent()) {
    m->SetPixelFormat(b->PixelFormat());
    m->SetSize(h, w);  // ready for the turn back
  }
}

#if defined(__SSE2__)
// Four rows of four pixels as four columns: c[j] holds pixel j of r[0] .. r[3], opaque.
inline void transpose_4x4(const __m128i r[4], __m128i c[4]) {
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i t0 = _mm_unpacklo_epi32(r[0], r[1]), t1 = _mm_unpacklo_epi32(r[2], r[3]);
  const __m128i t2 = _mm_unpackhi_epi32(r[0], r[1]), t3 = _mm_unpackhi_epi32(r[2], r[3]);
  c[0] = _mm_or_si128(_mm_unpacklo_epi64(t0, t1), opaque);
  c[1] = _mm_or_si128(_mm_unpackhi_epi64(t0, t1), opaque);
  c[2] = _mm_or_si128(_mm_unpacklo_epi64(t2, t3), opaque);
  c[3] = _mm_or_si128(_mm_unpackhi_epi64(t2, t3), opaque);
}
inline __m128i quatre(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void pose_quatre(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

// The zone's rows [0, 4 * (lignes / 4)) and columns [0, 4 * (colonnes / 4)) turned by
// squares of 4 x 4 pixels (four bytes a pixel on both sides, made opaque as copie_mot
// does), by tiles that keep the destination rows in the cache. Gives the number of
// rows done: 0 without the vector registers, the caller then does them all.
int tourne_par_carres(const std::uint8_t* const* lues, std::uint8_t* const* ecrites, int lignes, int colonnes, int w,
                      int h, bool vers_la_droite) {
#if defined(__SSE2__)
  const int lignes4 = lignes & ~3, colonnes4 = colonnes & ~3;
  if (lignes4 == 0 || colonnes4 == 0) return 0;
  constexpr int bloc = 64;
  for (int y0 = 0; y0 < lignes4; y0 += bloc)
    for (int x0 = 0; x0 < colonnes4; x0 += bloc) {
      const int y1 = std::min(y0 + bloc, lignes4), x1 = std::min(x0 + bloc, colonnes4);
      for (int y = y0; y < y1; y += 4) {
        const std::uint8_t *s0 = lues[y], *s1 = lues[y + 1], *s2 = lues[y + 2], *s3 = lues[y + 3];
        for (int x = x0; x < x1; x += 4) {
          __m128i c[4];
          if (vers_la_droite) {
            // Rows y + 3 .. y become columns h - 4 - y .. h - 1 - y of rows x .. x + 3.
            const __m128i r[4] = {quatre(s3 + 4 * x), quatre(s2 + 4 * x), quatre(s1 + 4 * x), quatre(s0 + 4 * x)};
            transpose_4x4(r, c);
            const int colonne = 4 * (h - 4 - y);
            pose_quatre(ecrites[x] + colonne, c[0]);
            pose_quatre(ecrites[x + 1] + colonne, c[1]);
            pose_quatre(ecrites[x + 2] + colonne, c[2]);
            pose_quatre(ecrites[x + 3] + colonne, c[3]);
          } else {
            // Rows y .. y + 3 become columns y .. y + 3 of rows w - 1 - x .. w - 4 - x.
            const __m128i r[4] = {quatre(s0 + 4 * x), quatre(s1 + 4 * x), quatre(s2 + 4 * x), quatre(s3 + 4 * x)};
            transpose_4x4(r, c);
            pose_quatre(ecrites[w - 1 - x] + 4 * y, c[0]);
            pose_quatre(ecrites[w - 2 - x] + 4 * y, c[1]);
            pose_quatre(ecrites[w - 3 - x] + 4 * y, c[2]);
            pose_quatre(ecrites[w - 4 - x] + 4 * y, c[3]);
          }
        }
      }
    }
  return lignes4;
#else
  (void)lues, (void)ecrites, (void)lignes, (void)colonnes, (void)w, (void)h, (void)vers_la_droite;
  return 0;
#endif
}

// The partition point of t[lo, hi) for `pred` (true, then false), sought from p: a
// few steps when it moved little since p was found.
template <class Predicat>
int point_depuis(const int* t, int lo, int hi, int p, Predicat pred) {
  p = std::clamp(p, lo, hi);
  while (p < hi && pred(t[p])) ++p;
  while (p > lo && !pred(t[p - 1])) --p;
  return p;
}

// Four pixels of four bytes, from anywhere, side by side at d, made opaque as
// copie_mot does.
inline void quatre_mots(const std::uint8_t* s0, const std::uint8_t* s1, const std::uint8_t* s2,
                        const std::uint8_t* s3, std::uint8_t* d) {
#if defined(__SSE2__)
  auto mot = [](const std::uint8_t* s) {
    std::int32_t v;
    std::memcpy(&v, s, 4);
    return _mm_cvtsi32_si128(v);
  };
  const __m128i bas = _mm_unpacklo_epi32(mot(s0), mot(s1)), haut = _mm_unpacklo_epi32(mot(s2), mot(s3));
  pose_quatre(d, _mm_or_si128(_mm_unpacklo_epi64(bas, haut), _mm_set1_epi32(static_cast<int>(0xFF000000u))));
#else
  LignesPixels::copie_mot(s0, d);
  LignesPixels::copie_mot(s1, d + 4);
  LignesPixels::copie_mot(s2, d + 8);
  LignesPixels::copie_mot(s3, d + 12);
#endif
}

// The undo snapshot taken by exchanging the view's pixels with the old snapshot's,
// when both have the same size and settings: the view then holds the old snapshot's
// pixels until recompose rewrites every one. False, nothing done, otherwise.
bool cliche_par_echange(TImage* vue, TImage* cliche) {
  TBitmap* v = bitmap_mots(vue);
  TBitmap* c = bitmap_mots(cliche);
  if (!v || !c || v == c || v->Width() != c->Width() || v->Height() != c->Height() ||
      v->PixelFormat() != c->PixelFormat() || v->TransparentMode() != c->TransparentMode() ||
      vue->Transparent() != cliche->Transparent() || v->Transparent() != c->Transparent() ||
      (v->TransparentMode() == tmFixed && v->TransparentColor() != c->TransparentColor()))
    return false;
  v->Swap(*c);
  return true;
}

// vue <- fond (the same size) with the zone laid opaque at (x, y): what a copy and a
// draw leave, each row of the view written once.
void recompose(TImage* vue, const TImage* fond, TImage* zone, int x, int y) {
  TBitmap& v = *vue->Picture()->Bitmap();
  const TBitmap& f = *dynamic_cast<const TBitmap*>(fond->Picture()->Graphic());
  const TBitmap* z = bitmap_mots(zone);
  if (!z) {
    v.CopyFrom(f);
    vue->Canvas()->Draw(x, y, zone->Picture()->Graphic());
    return;
  }
  const int l = v.Width(), h = v.Height();
  const int zx0 = std::max(0, -x), zx1 = std::min(z->Width(), l - x);
  v.ScanLine(0);  // its own rows, its viewers told once
  for (int r = 0; r < h; ++r) {
    std::uint32_t* d = ligne_mots(v, r);
    const std::uint32_t* s = ligne_mots(f, r);
    const int rz = r - y;
    if (rz < 0 || rz >= z->Height() || zx1 <= zx0) {
      std::memcpy(d, s, static_cast<std::size_t>(l) * 4);
      continue;
    }
    const int a = x + zx0, b = x + zx1;
    std::memcpy(d, s, static_cast<std::size_t>(a) * 4);
    std::memcpy(d + a, ligne_mots(*z, rz) + zx0, static_cast<std::size_t>(b - a) * 4);
    std::memcpy(d + b, s + b, static_cast<std::size_t>(l - b) * 4);
  }
}

// The view now holds the zone laid opaque at (x, y), every pixel of it opaque: the
// next commit's copy of the view carries it (TForm1::zone_deja_sur_vue).
void note_zone_sur_vue(TImage* vue, TImage* zone, int x, int y) {
  const auto* v = dynamic_cast<const TBitmap*>(vue->Picture()->Graphic());
  const TGraphic* z = zone->Picture()->Graphic();
  etat_editeur.vue_portant_zone = v && z ? v->Version() : 0;
  etat_editeur.zone_portee = z ? z->Version() : 0;
  etat_editeur.zone_portee_x = x;
  etat_editeur.zone_portee_y = y;
}

}  // namespace

void TForm1::debut_transformation() {
  if (!image_transformation) reinit_canevas_transformation();
  recopie_image(image_transformation, Image1);
  etape_zone = 1;
}

// The turned pixel (x, y) lands at (H - 1 - y, x) to the right, (y, W - 1 - x) to the
// left: a turn keeps every pixel and four turns give the zone back.
void TForm1::quart_de_tour(bool vers_la_droite) {
  valide_superpositions(this);
  if (!zone_placee()) return;
  if (!image_transformation) reinit_canevas_transformation();
  const bool echange = cliche_par_echange(Image1, image_transformation);
  if (echange)
    etape_zone = 1;
  else
    debut_transformation();
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  {
    const LignesPixels zone = LignesPixels::lecture(image_zone);
    const int lignes = std::min(h, zone.hauteur()), colonnes = std::min(w, zone.largeur());
    prepare_brouillon(bitmap_zone_auxiliaire, h, w, lignes < h || colonnes < w ? Rect(0, 0, h, w) : TRect{});
    LignesPixels tournee(bitmap_zone_auxiliaire);
    // Towards (h - 1 - y, x) or (y, w - 1 - x), by square tiles that keep the column
    // writes in the cache; each source row is taken once, not once a pixel.
    const std::uint8_t* const* lues = zone.lignes();
    std::uint8_t* const* ecrites = tournee.lignes_ecrites();
    const int lus = zone.octets(), ecrits = tournee.octets();
    // Rows [ya, yb) and columns [xa, xb) of the zone, pixel by pixel.
    auto tuiles = [&](auto copie, int ya, int yb, int xa, int xb) {
      constexpr int bloc = 32;
      for (int y0 = ya; y0 < yb; y0 += bloc)
        for (int x0 = xa; x0 < xb; x0 += bloc) {
          const int y1 = std::min(y0 + bloc, yb), x1 = std::min(x0 + bloc, xb);
          for (int y = y0; y < y1; ++y) {
            const std::uint8_t* s = lues[y];
            if (vers_la_droite) {
              const int dx = ecrits * (h - 1 - y);
              for (int x = x0; x < x1; ++x) copie(s + lus * x, ecrites[x] + dx);
            } else {
              for (int x = x0; x < x1; ++x) copie(s + lus * x, ecrites[w - 1 - x] + ecrits * y);
            }
          }
        }
    };
    if (lus == 4 && ecrits == 4) {
      // Whole squares of 4 x 4 pixels turned in registers; the rows and columns left
      // over pixel by pixel.
      auto mot = [](const std::uint8_t* s, std::uint8_t* d) { LignesPixels::copie_mot(s, d); };
      const int lignes4 = tourne_par_carres(lues, ecrites, lignes, colonnes, w, h, vers_la_droite);
      tuiles(mot, 0, lignes4, lignes4 > 0 ? colonnes & ~3 : 0, colonnes);
      tuiles(mot, lignes4, lignes, 0, colonnes);
    } else
      tuiles([ecrits](const std::uint8_t* s, std::uint8_t* d) { LignesPixels::copie_octets(s, d, ecrits); }, 0,
             lignes, 0, colonnes);
  }
  const int d = (h - w) / 2;
  tourne_taille(bitmap_zone, h, w);
  prend_brouillon(image_zone, bitmap_zone_auxiliaire);
  // The view of before is the snapshot's now when the two were exchanged.
  recopie_image(image_copie_vue, echange ? image_transformation : Image1);
  image_zone->SetTransparent(false);  // laid opaque
  if (echange)
    recompose(Image1, image_transformation, image_zone, origine_x - d, origine_y + d);
  else
    Image1->Canvas()->Draw(origine_x - d, origine_y + d, image_zone->Picture()->Graphic());
  origine_x -= d;
  origine_y += d;
  zone_gauche = origine_x + 92, zone_haut = origine_y, zone_droite = origine_x + h + 92, zone_bas = origine_y + w;
  image_zone->SetTransparent(true);
  rafraichir_vue = 1;
  mode_zone = 4;
  zone_pivotee = 1;
  note_zone_sur_vue(Image1, image_zone, origine_x, origine_y);
}

void TForm1::Rotationparladroitede901Click(TObject*) { quart_de_tour(true); }
void TForm1::Rotationparlagauchede901Click(TObject*) { quart_de_tour(false); }

// Row y of the zone goes down by k - s (descend) or up by k - s, s growing with x,
// inside a margin of 150 pixels on every side.
void TForm1::inclinaison(bool blanchit, int diviseur, bool descend) {
  // The commit reads the view the snapshot copies: one pass over it for both.
  demande_double_vue(true);
  valide_superpositions(this);
  demande_double_vue(false);
  if (!zone_placee()) return;
  if (prend_double_vue(image_transformation, Image1))
    etape_zone = 1;
  else
    debut_transformation();
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  // The scratch picture is an earlier slant's, white but where it was written, while
  // nothing changed it since: only that part is whitened again.
  TBitmap* const zone_avant = image_zone->Picture()->Bitmap();
  const bool zone_connue = etat_editeur.penchee_zone != 0 && zone_avant->Version() == etat_editeur.penchee_zone;
  const bool brouillon_connu = bitmap_zone_auxiliaire && etat_editeur.penchee_auxiliaire != 0 &&
                               bitmap_zone_auxiliaire->Version() == etat_editeur.penchee_auxiliaire;
  TRect bande{};  // what this slant writes
  std::vector<std::pair<int, int>> suites;  // and in each row, columns [first, second) when one run
  if (blanchit) {
    Image1->Canvas()->Brush()->SetColor(clWhite);
    Image1->Canvas()->FillRect(Rect(origine_x, origine_y, origine_x + w, origine_y + h));
  }
  const int k = w / diviseur;
  int min = 550, max = 0;
  {
    // Where column x goes and how far its rows move, the same for every row.
    std::vector<int> colonne(static_cast<std::size_t>(std::max(0, w))), decalage(colonne.size());
    for (int x = 0; x < w; ++x) {
      const int s = static_cast<int>(sinus_45 * x), c = static_cast<int>(cosinus_45 * x);
      colonne[static_cast<std::size_t>(x)] = x - c + 150;  // always inside the 150 margins
      decalage[static_cast<std::size_t>(x)] = descend ? k - s + 150 : s - k + 150;
      if (h >= 1) {
        min = std::min(min, colonne[static_cast<std::size_t>(x)]);
        max = std::max(max, colonne[static_cast<std::size_t>(x)]);
      }
    }
    const LignesPixels zone = LignesPixels::lecture(image_zone);
    // The rows each destination column is written over (its columns' rows put
    // together): there the old pixels of the scratch picture need no whitening.
    // Used only where, row by row, the written columns form one run, as a slant's do.
    const int lp = w + 300, hp = h + 300;
    const int derniere_lue = std::min(h, zone.hauteur() - 1), largeur_lue = std::min(w, zone.largeur());
    std::vector<int> haut_ecrit(static_cast<std::size_t>(lp), 1), bas_ecrit(static_cast<std::size_t>(lp), 0);
    int c0 = lp, c1 = 0;
    for (int x = 0; derniere_lue >= 1 && x < largeur_lue; ++x) {
      const int c = colonne[static_cast<std::size_t>(x)], dy = decalage[static_cast<std::size_t>(x)];
      const int a = std::max(0, 1 + dy), b = std::min(hp - 1, derniere_lue + dy);
      if (a > b) continue;
      int& ha = haut_ecrit[static_cast<std::size_t>(c)];
      int& ba = bas_ecrit[static_cast<std::size_t>(c)];
      if (ha > ba)
        ha = a, ba = b;
      else if (a <= ba + 1 && b + 1 >= ha)
        ha = std::min(ha, a), ba = std::max(ba, b);
      else
        c0 = -1;  // two runs in one column
      if (c0 >= 0) c0 = std::min(c0, c), c1 = std::max(c1, c + 1);
    }
    // One run a row: consecutive columns, each written, whose tops and bottoms all
    // go the same way.
    bool une_suite = c0 >= 0 && c0 < c1;
    int sens = 0;
    for (int c = c0; une_suite && c < c1; ++c) {
      const auto i = static_cast<std::size_t>(c);
      if (haut_ecrit[i] > bas_ecrit[i]) une_suite = false;
      if (!une_suite || c == c0) continue;
      const int dh = haut_ecrit[i] - haut_ecrit[i - 1], db = bas_ecrit[i] - bas_ecrit[i - 1];
      const int s_h = (dh > 0) - (dh < 0), s_b = (db > 0) - (db < 0);
      for (int s_c : {s_h, s_b}) {
        if (s_c == 0) continue;
        if (sens == 0) sens = s_c;
        if (s_c != sens) une_suite = false;
      }
    }
    // The columns written in each row, [ca, cb): the tops and bottoms are monotone,
    // each point found from the row before's, as they move little from row to row.
    if (une_suite) {
      suites.resize(static_cast<std::size_t>(hp));
      const int* const hauts = haut_ecrit.data();
      const int* const bas = bas_ecrit.data();
      int pa = c0, pb = c0;
      for (int r = 0; r < hp; ++r) {
        if (sens >= 0) {
          pa = point_depuis(bas, c0, c1, pa, [r](int v) { return v < r; });
          pb = point_depuis(hauts, c0, c1, pb, [r](int v) { return v <= r; });
        } else {
          pa = point_depuis(hauts, c0, c1, pa, [r](int v) { return v > r; });
          pb = point_depuis(bas, c0, c1, pb, [r](int v) { return v >= r; });
        }
        suites[static_cast<std::size_t>(r)] = pa < pb ? std::pair{pa, pb} : std::pair{0, 0};
      }
    }
    const TRect ancienne = etat_editeur.bande_auxiliaire;
    TBitmap* const brouillon_avant = bitmap_zone_auxiliaire;
    const bool en_partie = brouillon_connu && une_suite && brouillon_avant && brouillon_avant->Width() == lp &&
                           brouillon_avant->Height() == hp && brouillon_avant->PixelFormat() == pfDevice &&
                           brouillon_avant->TransparentMode() == tmAuto && octets_par_pixel(pfDevice) == 4;
    prepare_brouillon(bitmap_zone_auxiliaire, lp, hp,
                      en_partie ? TRect{} : brouillon_connu ? ancienne : Rect(0, 0, lp, hp));
    LignesPixels penchee(bitmap_zone_auxiliaire);
    if (en_partie && bitmap_zone_auxiliaire == brouillon_avant) {
      // What the earlier slant wrote whitened again but where this one writes, row
      // by row: in the old band, or only its runs where they are known.
      const auto& anciennes = etat_editeur.suites_auxiliaire;
      const bool suites_connues = anciennes.size() == static_cast<std::size_t>(hp);
      const int gauche = std::max(0, ancienne.Left), droite = std::min(lp, ancienne.Right);
      for (int r = std::max(0, ancienne.Top); gauche < droite && r < std::min(hp, ancienne.Bottom); ++r) {
        const auto [oa, ob] = suites_connues ? anciennes[static_cast<std::size_t>(r)] : std::pair{gauche, droite};
        const auto [ca, cb] = suites[static_cast<std::size_t>(r)];
        const int a = std::max(gauche, oa), b = std::min(droite, ob);
        // [a, b) but [ca, cb): what lies left of it and what lies right.
        const int g1 = ca < cb ? std::min(b, ca) : b, d0 = ca < cb ? std::max(a, cb) : b;
        std::uint8_t* ligne = penchee.lignes_ecrites()[r];
        if (g1 > a) std::memset(ligne + 4 * a, 0xFF, static_cast<std::size_t>(g1 - a) * 4);
        if (b > d0) std::memset(ligne + 4 * d0, 0xFF, static_cast<std::size_t>(b - d0) * 4);
      }
    }
    const int colonnes_lues = std::min(w, zone.largeur());
    const std::uint8_t* const* lues = zone.lignes();
    std::uint8_t* const* ecrites = penchee.lignes_ecrites();
    const int lus = zone.octets(), ecrits = penchee.octets(), hauteur = penchee.hauteur();
    const int *const vers_x = colonne.data(), *const vers_y = decalage.data();
    if (colonnes_lues > 0 && std::min(h, zone.hauteur() - 1) >= 1) {
      const auto [haut, bas] = std::minmax_element(vers_y, vers_y + colonnes_lues);
      bande = Rect(vers_x[0], std::max(0, 1 + *haut), vers_x[colonnes_lues - 1] + 1,
                   std::min(hauteur, std::min(h, zone.hauteur() - 1) + *bas + 1));
    }
    // Rows y from the bottom up to 1, columns from the left: where two pixels land on
    // one, the later one stays, that is the one of the smaller y, and of the larger x
    // between two of one row. Row h lies below the zone's picture: nothing is read,
    // nothing written. Done column by column (a column's pixels keep their column),
    // by bands of destination rows that stay in the cache; inside a band the columns
    // that land on one destination column go in that order of precedence, lowest first.
    const int derniere = std::min(h, zone.hauteur() - 1);
    // The columns grouped by destination column (they come in a row: x - c never goes
    // back), each group in its order of precedence: the larger shift (the smaller y for
    // one destination row), then the larger x, lowest first.
    std::vector<int> ordre(static_cast<std::size_t>(std::max(0, colonnes_lues))), groupes;
    for (int x = 0; x < colonnes_lues;) {
      int fin = x + 1;
      while (fin < colonnes_lues && vers_x[fin] == vers_x[x]) ++fin;
      for (int i = x; i < fin; ++i) ordre[static_cast<std::size_t>(i)] = i;
      std::sort(ordre.begin() + x, ordre.begin() + fin,
                [&](int a, int b) { return vers_y[a] != vers_y[b] ? vers_y[a] < vers_y[b] : a < b; });
      groupes.push_back(x);
      x = fin;
    }
    groupes.push_back(colonnes_lues);
    // Each destination pixel is written once, from the column that stays there: in
    // a group, a column writes only the rows that none after it in precedence
    // writes. Their rows make one run while each column's run meets those after it
    // (a slant's do); a group where they would not is written whole, in order.
    struct Rangs {
      int a1, b1, a2, b2;  // the zone's rows y that this column writes, two runs
    };
    std::vector<Rangs> rangs_ecrits(ordre.size());
    std::vector<char> groupe_entier(groupes.size(), 0);
    for (std::size_t g = 0; derniere >= 1 && g + 1 < groupes.size(); ++g) {
      int lo = 0, hi = -1;  // the destination rows written by the columns of higher precedence
      for (int j = groupes[g + 1] - 1; j >= groupes[g]; --j) {
        const int dy = vers_y[ordre[static_cast<std::size_t>(j)]];
        const int a = 1 + dy, b = derniere + dy;
        Rangs& r = rangs_ecrits[static_cast<std::size_t>(j)];
        if (hi < lo) {
          r = {1, derniere, 1, 0};
          lo = a, hi = b;
          continue;
        }
        if (a > hi + 1 || b < lo - 1) {
          groupe_entier[g] = 1;
          break;
        }
        r = {a - dy, std::min(b, lo - 1) - dy, std::max(a, hi + 1) - dy, b - dy};
        lo = std::min(lo, a), hi = std::max(hi, b);
      }
    }
    // Four neighbouring destination columns whose stayers write all their rows (most
    // of a slant's): the rows all four write go a row at a time, the four pixels in
    // one store; each stayer keeps its rows above and below those.
    struct Quatre {
      int a, b;  // the destination rows the four write together
    };
    std::vector<Quatre> quatres;
    std::vector<int> quatre_de(groupes.size(), -1);  // the four a group starts, if any
    auto restant = [&](std::size_t g) { return groupes[g + 1] - 1; };  // group g's stayer, in ordre
    for (std::size_t g = 0; lus == 4 && ecrits == 4 && derniere >= 1 && g + 4 < groupes.size();) {
      bool voisins = true;
      int a = 0, b = hauteur - 1;
      for (std::size_t q = 0; q < 4 && voisins; ++q) {
        voisins = !groupe_entier[g + q] && vers_x[groupes[g + q]] == vers_x[groupes[g]] + static_cast<int>(q);
        const int dy = vers_y[ordre[static_cast<std::size_t>(restant(g + q))]];
        a = std::max(a, 1 + dy), b = std::min(b, derniere + dy);
      }
      if (!voisins || b - a < 8) {  // too few rows together to gain from it
        ++g;
        continue;
      }
      quatre_de[g] = static_cast<int>(quatres.size());
      quatres.push_back({a, b});
      for (std::size_t q = 0; q < 4; ++q) {
        const auto j = static_cast<std::size_t>(restant(g + q));
        const int dy = vers_y[ordre[j]];
        rangs_ecrits[j] = {1, a - 1 - dy, b + 1 - dy, derniere};
      }
      g += 4;
    }
    auto lignes = [&](auto copie) {
      if (derniere < 1) return;
      // Rows a fixed step apart in both pictures: a column is walked by that step.
      const std::ptrdiff_t pas_lu = zone.hauteur() > 1 ? lues[1] - lues[0] : 0;
      const std::ptrdiff_t pas_ecrit = hauteur > 1 ? ecrites[1] - ecrites[0] : 0;
      // Rows [ya, yb] of column i to destination column c.
      auto colonne_a_pied = [&](int i, int c, int ya, int yb) {
        const std::uint8_t* l = lues[ya] + lus * i;
        std::uint8_t* e = ecrites[ya + vers_y[i]] + ecrits * c;
        for (int y = ya; y <= yb; ++y, l += pas_lu, e += pas_ecrit) {
          // A column walk is no stream the processor foresees: the next pixels to the
          // right of both rows (the columns after these) are asked for ahead.
          prefetch_suivant(l, false);
          prefetch_suivant(e, true);
          copie(l, e);
        }
      };
      // What the columns write, in the order of the groups and of precedence: a few
      // rows go at once, no band gains from them; longer runs and the fours go by
      // bands of destination rows that stay in the cache.
      struct Passage {
        bool quatre;       // the four of group i over destination rows [ya, yb], else
        int i, c, ya, yb;  // column i's rows [ya, yb] to destination column c
      };
      std::vector<Passage> par_bandes;
      for (std::size_t g = 0; g + 1 < groupes.size(); ++g) {
        const int c = vers_x[groupes[g]];
        if (quatre_de[g] >= 0) {
          const Quatre& q = quatres[static_cast<std::size_t>(quatre_de[g])];
          par_bandes.push_back({true, static_cast<int>(g), c, q.a, q.b});
        }
        for (int j = groupes[g]; j < groupes[g + 1]; ++j) {
          const int i = ordre[static_cast<std::size_t>(j)];
          const int dy = vers_y[i];
          const Rangs& r = groupe_entier[g] ? Rangs{1, derniere, 1, 0} : rangs_ecrits[static_cast<std::size_t>(j)];
          for (const auto& [debut, fin] : {std::pair{r.a1, r.b1}, std::pair{r.a2, r.b2}}) {
            // Inside the destination's rows.
            const int ya = std::max(debut, -dy), yb = std::min(fin, hauteur - 1 - dy);
            if (ya > yb) continue;
            // A group's columns written whole keep their order: all go by bands.
            if (yb - ya < 16 && !groupe_entier[g])
              colonne_a_pied(i, c, ya, yb);
            else
              par_bandes.push_back({false, i, c, ya, yb});
          }
        }
      }
      constexpr int rangs = 128;  // destination rows a band
      for (int r0 = 0; r0 < hauteur; r0 += rangs) {
        const int r1 = std::min(r0 + rangs, hauteur);
        for (const Passage& p : par_bandes) {
          if (!p.quatre) {
            const int dy = vers_y[p.i];
            const int ya = std::max(p.ya, r0 - dy), yb = std::min(p.yb, r1 - 1 - dy);
            if (ya <= yb) colonne_a_pied(p.i, p.c, ya, yb);
            continue;
          }
          const int ra = std::max(p.ya, r0), rb = std::min(p.yb, r1 - 1);
          if (ra > rb) continue;
          const auto g = static_cast<std::size_t>(p.i);
          const std::uint8_t* l[4];
          for (std::size_t n = 0; n < 4; ++n) {
            const int i = ordre[static_cast<std::size_t>(restant(g + n))];
            l[n] = lues[ra - vers_y[i]] + 4 * i;
          }
          // The four sources a fixed step apart: one pointer walks them.
          const std::ptrdiff_t o1 = l[1] - l[0], o2 = l[2] - l[0], o3 = l[3] - l[0];
          const std::uint8_t* l0 = l[0];
          std::uint8_t* e = ecrites[ra] + 4 * p.c;
          for (int r = ra; r <= rb; ++r, l0 += pas_lu, e += pas_ecrit) {
            // The sources as in a column walk; the destination rows are filled 16 bytes
            // after the last ones, which needs no asking ahead.
            prefetch_suivant(l0, false);
            quatre_mots(l0, l0 + o1, l0 + o2, l0 + o3, e);
          }
        }
      }
    };
    if (lus == 4 && ecrits == 4)
      lignes([](const std::uint8_t* s, std::uint8_t* d) { LignesPixels::copie_mot(s, d); });
    else
      lignes([ecrits](const std::uint8_t* s, std::uint8_t* d) { LignesPixels::copie_octets(s, d, ecrits); });
  }
  prend_brouillon(image_zone, bitmap_zone_auxiliaire);
  // The zone's old picture is the scratch one now, known as it was noted or not at all.
  etat_editeur.penchee_auxiliaire = zone_connue ? bitmap_zone_auxiliaire->Version() : 0;
  etat_editeur.bande_auxiliaire = etat_editeur.bande_zone;
  etat_editeur.suites_auxiliaire = std::move(etat_editeur.suites_zone);
  recopie_image(image_copie_vue, Image1);
  zone_gauche = origine_x + min + 92;
  origine_x = origine_x + min - 150;
  zone_droite = origine_x + max + 92;
  zone_haut = origine_y;
  zone_bas = origine_y + h;
  origine_y -= 150;
  image_zone->SetTransparent(true);
  rafraichir_vue = 1;
  Image1->Canvas()->Draw(origine_x, origine_y, image_zone->Picture()->Graphic());
  mode_zone = 4;
  zone_pivotee = 1;
  etat_editeur.penchee_zone = image_zone->Picture()->Bitmap()->Version();
  etat_editeur.bande_zone = bande;
  etat_editeur.suites_zone = std::move(suites);
}

void TForm1::Pivoterdunanglede452Click(TObject*) { inclinaison(true, 2, true); }
void TForm1::Pivoterdunanglede451Click(TObject*) { inclinaison(true, 3, false); }
void TForm1::Pivoterdunanglede301Click(TObject*) { inclinaison(false, 3, false); }
void TForm1::Pivoterdunanglede302Click(TObject*) { inclinaison(false, 2, true); }

}  // namespace ostrel
