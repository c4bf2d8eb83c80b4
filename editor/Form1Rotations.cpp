// Quarter turns and slants of the placed zone.
#include <algorithm>

#include "editor/EtatEditeur.h"
#include "editor/LignesPixels.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// sin and cos of 45 taken in radians, as every slant variant has always used them.
constexpr double sinus_45 = 0.8509035245341184, cosinus_45 = 0.5253219888177297;

}  // namespace

void TForm1::debut_transformation() {
  if (!image_transformation) reinit_canevas_transformation();
  prend(image_transformation, Image1);
  etape_zone = 1;
  recree(image_zone_auxiliaire);
  delete bitmap_zone_auxiliaire;
  bitmap_zone_auxiliaire = new TBitmap;
}

// The turned pixel (x, y) lands at (H - 1 - y, x) to the right, (y, W - 1 - x) to the
// left: a turn keeps every pixel and four turns give the zone back.
void TForm1::quart_de_tour(bool vers_la_droite) {
  valide_superpositions(this);
  if (!zone_placee()) return;
  debut_transformation();
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  bitmap_zone_auxiliaire->SetSize(h, w);
  {
    // Written into the bare bitmap, which then becomes the picture once.
    const LignesPixels zone(image_zone);
    LignesPixels tournee(bitmap_zone_auxiliaire);
    const int lignes = std::min(h, zone.hauteur()), colonnes = std::min(w, zone.largeur());
    constexpr int bloc = 32;  // square tiles keep the column writes in the cache
    for (int y0 = 0; y0 < lignes; y0 += bloc)
      for (int x0 = 0; x0 < colonnes; x0 += bloc)
        for (int y = y0; y < std::min(y0 + bloc, lignes); ++y)
          for (int x = x0; x < std::min(x0 + bloc, colonnes); ++x) {
            if (vers_la_droite)
              tournee.copie(zone, x, y, h - 1 - y, x);
            else
              tournee.copie(zone, x, y, y, w - 1 - x);
          }
  }
  image_zone_auxiliaire->Picture()->SetBitmap(bitmap_zone_auxiliaire);
  const int d = (h - w) / 2;
  bitmap_zone->SetSize(h, w);
  prend(image_zone, image_zone_auxiliaire);  // the zone's picture, at once replaced by the turned one
  prend(image_copie_vue, Image1);
  image_zone_auxiliaire->SetTransparent(false);
  Image1->Canvas()->Draw(origine_x - d, origine_y + d, image_zone_auxiliaire->Picture()->Graphic());
  origine_x -= d;
  origine_y += d;
  zone_gauche = origine_x + 92, zone_haut = origine_y, zone_droite = origine_x + h + 92, zone_bas = origine_y + w;
  image_zone->SetTransparent(true);
  rafraichir_vue = 1;
  mode_zone = 4;
  zone_pivotee = 1;
}

void TForm1::Rotationparladroitede901Click(TObject*) { quart_de_tour(true); }
void TForm1::Rotationparlagauchede901Click(TObject*) { quart_de_tour(false); }

// Row y of the zone goes down by k - s (descend) or up by k - s, s growing with x,
// inside a margin of 150 pixels on every side.
void TForm1::inclinaison(bool blanchit, int diviseur, bool descend) {
  valide_superpositions(this);
  if (!zone_placee()) return;
  debut_transformation();
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  bitmap_zone_auxiliaire->SetSize(w + 300, h + 300);
  if (blanchit) {
    Image1->Canvas()->Brush()->SetColor(clWhite);
    Image1->Canvas()->FillRect(Rect(origine_x, origine_y, origine_x + w, origine_y + h));
  }
  const int k = w / diviseur;
  int min = 550, max = 0;
  {
    const LignesPixels zone(image_zone);
    LignesPixels penchee(bitmap_zone_auxiliaire);
    for (int y = h; y >= 1; --y)
      for (int x = 0; x < w; ++x) {
        const int s = static_cast<int>(sinus_45 * x), c = static_cast<int>(cosinus_45 * x);
        const int xp = x - c + 150;
        const int yp = descend ? y + k - s + 150 : y + s - k + 150;
        // Row h lies below the zone's picture: nothing is read, nothing written.
        penchee.copie(zone, x, y, xp, yp);
        if (xp < min) min = xp;
        if (xp > max) max = xp;
      }
  }
  image_zone_auxiliaire->Picture()->SetBitmap(bitmap_zone_auxiliaire);
  prend(image_zone, image_zone_auxiliaire);
  prend(image_copie_vue, Image1);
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
}

void TForm1::Pivoterdunanglede452Click(TObject*) { inclinaison(true, 2, true); }
void TForm1::Pivoterdunanglede451Click(TObject*) { inclinaison(true, 3, false); }
void TForm1::Pivoterdunanglede301Click(TObject*) { inclinaison(false, 3, false); }
void TForm1::Pivoterdunanglede302Click(TObject*) { inclinaison(false, 2, true); }

}  // namespace ostrel
