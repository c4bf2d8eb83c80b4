// Mirrored duplications of the placed zone onto itself, and its replication over
// the view as a pattern.
#include "editor/EtatEditeur.h"
#include "editor/LignesPixels.h"
#include "editor/TextesZones.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

// One duplication: the source rows and columns (inclusive, in that order) and where
// each source pixel goes in image_zone.
struct TForm1::Duplication {
  // Both ranges start at row 1, so row 0 is never a source. With a height of 100 they end at 98
  // and 49.
  enum Lignes { interieures, moitie_haute };                     // 1 .. H - 2, or 1 .. H / 2 - 1
  enum Colonnes { droite_a_2, moitie_gauche, toutes, w_a_1 };     // W - 1 ..↓ 2, 0 .. W / 2 - 1, 0 .. W - 1, W ..↓ 1
  // Which part of the zone receives the pixels. en_place keeps the rest of the zone's picture and
  // its bounds; the other values blank the picture first and move the zone's bounds onto the part
  // named.
  enum Recu { en_place, moitie_droite, moitie_basse, quart_haut_droit };
  Lignes lignes;
  Colonnes colonnes;
  // Maps a source pixel to its target, given the zone's width and height. It must be a plain
  // function: the handlers pass those defined below.
  TPoint (*vers)(int x, int y, int w, int h);
  Recu recu;
  bool instantane;  // the view is kept for undo first
};

namespace {


// With h = 100, row 1 goes to row 99 and row 98 to row 2, so the interior rows stay inside the
// zone.
TPoint haut_en_bas(int x, int y, int, int h) { return {x, h - y}; }
TPoint gauche_droite(int x, int y, int w, int) { return {w - x, y}; }
// Both axes are reversed, which is a half turn and not a mirror: in an 80 x 100 zone, (10, 1) goes
// to (70, 99).
TPoint demi_tour(int x, int y, int w, int h) { return {w - x, h - y}; }
// The halves use integer division. With w = 81, columns 0 to 39 go to 40 to 79, and column 80
// receives nothing.
TPoint decale_droite(int x, int y, int w, int) { return {w / 2 + x, y}; }
TPoint decale_bas(int x, int y, int, int h) { return {x, h / 2 + y}; }

}  // namespace

// Copies the zone's pixels through d.vers into image_zone, draws the result on the view at the
// zone's origin, then moves the zone's bounds to the part that received them. Without a placed
// zone nothing is copied or drawn.
void TForm1::duplique(const Duplication& d) {
  valide_superpositions(this);
  if (!zone_placee()) return;
  if (d.instantane) {
    if (!image_transformation) reinit_canevas_transformation();
    // The snapshot has to be taken before the Draw below changes the view. The canvas is created
    // on first use and reused after that.
    recopie_image(image_transformation, Image1);
    etape_zone = 1;
  }
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  if (!image_zone_auxiliaire) recree(image_zone_auxiliaire);
  recopie_image(image_zone_auxiliaire, image_zone);  // the pixels read, apart from those written
  const bool en_place = d.recu == Duplication::en_place;
  if (!en_place) {
    // For a half or a quarter, the old content is wiped so that only the copied pixels remain in
    // the picture. In place, the pixels that no copy reaches must stay, so nothing is wiped.
    image_zone->Canvas()->Brush()->SetColor(clWhite);
    image_zone->Canvas()->FillRect(Rect(0, 0, w, h));
    image_zone->SetTransparent(true);
  }
  {
    // Reading from the separate copy matters in place: with h = 100, row 2 is written to row 98
    // before row 98 is read, and reading image_zone itself would give row 2 back.
    const LignesPixels source = LignesPixels::lecture(image_zone_auxiliaire);
    LignesPixels zone(image_zone);
    // Small zones make the loop empty: a height of 2 gives 0 for the interior rows, and a height
    // of 3 gives 0 for the upper half.
    const int derniere = d.lignes == Duplication::interieures ? h - 2 : h / 2 - 1;
    for (int y = 1; y <= derniere; ++y) {
      auto copie = [&](int x) {
        const TPoint p = d.vers(x, y, w, h);
        zone.copie(source, x, y, p.x, p.y);
      };
      switch (d.colonnes) {
        // Columns 0 and 1 are not read. Flipped top to bottom they keep their old pixels; flipped
        // left to right with w = 80, columns 79 to 2 go to 1 to 78, so columns 0 and 79 keep
        // theirs.
        case Duplication::droite_a_2:
          for (int x = w - 1; x >= 2; --x) copie(x);
          break;
        case Duplication::moitie_gauche:
          for (int x = 0; x <= w / 2 - 1; ++x) copie(x);
          break;
        case Duplication::toutes:
          for (int x = 0; x <= w - 1; ++x) copie(x);
          break;
        case Duplication::w_a_1:
          for (int x = w; x >= 1; --x) copie(x);
          break;
      }
    }
  }
  // Taken before the Draw, so image_copie_vue holds the view without the new duplicate.
  if (!en_place) recopie_image(image_copie_vue, Image1);
  Image1->Canvas()->Draw(origine_x, origine_y, image_zone->Picture()->Graphic());
  // The new bounds are computed from the origin, with 92 added to the horizontal ones only. For
  // origine_x = 100 and w = 80, the right half runs from 232 to 272.
  const int x0 = origine_x, y0 = origine_y;
  switch (d.recu) {
    case Duplication::en_place:
      break;
    case Duplication::moitie_droite:
      zone_gauche = x0 + w / 2 + 92, zone_haut = y0, zone_droite = x0 + w + 92, zone_bas = y0 + h;
      break;
    case Duplication::moitie_basse:
      zone_gauche = x0 + 92, zone_haut = y0 + h / 2, zone_droite = x0 + w + 92, zone_bas = y0 + h;
      break;
    case Duplication::quart_haut_droit:
      zone_gauche = x0 + w / 2 + 92, zone_haut = y0, zone_droite = x0 + w + 92, zone_bas = y0 + h / 2;
      break;
  }
  if (!en_place) mode_zone = 4;
  rafraichir_vue = 1;
}

void TForm1::Duplicationretourneversladroite1Click(TObject*) {
  duplique({Duplication::interieures, Duplication::droite_a_2, haut_en_bas, Duplication::en_place, true});
}
void TForm1::Duplicationretouneverslebas1Click(TObject*) {
  duplique({Duplication::interieures, Duplication::droite_a_2, gauche_droite, Duplication::en_place, true});
}
void TForm1::Demieduplicationretourne1Click(TObject*) {
  duplique({Duplication::interieures, Duplication::moitie_gauche, demi_tour, Duplication::moitie_droite, true});
}
void TForm1::Duplicationinverseversladroite1Click(TObject*) {
  duplique({Duplication::interieures, Duplication::moitie_gauche, gauche_droite, Duplication::moitie_droite, true});
}
void TForm1::Duplicationversladroite1Click(TObject*) {
  duplique({Duplication::interieures, Duplication::moitie_gauche, decale_droite, Duplication::moitie_droite, true});
}
void TForm1::Demieduplicationinverseverslebas1Click(TObject*) {
  duplique({Duplication::moitie_haute, Duplication::toutes, demi_tour, Duplication::moitie_basse, true});
}
void TForm1::Demieduplicationretourneverslebas1Click(TObject*) {
  duplique({Duplication::moitie_haute, Duplication::w_a_1, haut_en_bas, Duplication::moitie_basse, true});
}
// Takes no snapshot: undo after it finds what an earlier zone tool left.
void TForm1::Demieduplicationverslebas1Click(TObject*) {
  duplique({Duplication::moitie_haute, Duplication::w_a_1, decale_bas, Duplication::moitie_basse, false});
}
// The upper left quarter is mirrored onto the upper right one: with w = 80, (10, 5) goes to (70,
// 5).
void TForm1::Duplicationhauteversladroite1Click(TObject*) {
  duplique({Duplication::moitie_haute, Duplication::moitie_gauche, gauche_droite, Duplication::quart_haut_droit, true});
}

// ---- Replications over the 458 x 430 view, from its corner.

void TForm1::replique(TObject* Sender, bool decalee) {
  // Magnifier mode is left first through its own button's handler, even when the zone test below
  // then refuses the command.
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  // A zone without width or height would never end the rows.
  if (code_outil != 32 || bitmap_zone->Width() <= 0 || bitmap_zone->Height() <= 0) {
    message_langue(texte_aucune_zone, titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The flags and the reference copy come after the refusal, so a refused command does not mark
  // the drawing as changed. The copy must precede the first Draw to hold the old view.
  image_modifiee = 1;
  vue_modifiee = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  rafraichir_vue = 0;
  const int w = bitmap_zone->Width(), h = bitmap_zone->Height();
  const TGraphic* motif = image_zone->Picture()->Graphic();
  TCanvas* vue = Image1->Canvas();
  // The staggered form draws two rows per turn, hence the double step: with h = 100, straight rows
  // start at 0, 200 and 400, shifted ones at 100, 300 and 500. Starting at -(w / 2) fills the left
  // edge of a shifted row: with w = 60 it runs from -30 to 450.
  for (int y = 0; y < 430; y += decalee ? 2 * h : h) {
    for (int x = 0; x < 458; x += w) vue->Draw(x, y, motif);
    if (decalee)
      for (int x = -(w / 2); x < w / 2 + 458; x += w) vue->Draw(x, y + h, motif);
  }
}

void TForm1::Rplicationsymtrique1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Rplicationsymtrique1Click);
  replique(Sender, false);
}

void TForm1::Rplicationdcales1Click(TObject* Sender) { replique(Sender, true); }

}  // namespace ostrel
