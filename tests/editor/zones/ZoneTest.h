#pragma once
// The zone tools' tests: a started main window with a white view and a placed zone
// whose every pixel has its own colour.
#include "tests/editor/EditeurTest.h"

namespace ostrel_test {

class ZoneTest : public EditeurTest {
 protected:
  // Colour of pixel (x, y) of a patterned zone: never white, never black.
  static TColor motif(int x, int y) { return RGB(10 + x % 200, 10 + y % 200, 100 + (x / 200) * 10 + (y / 200)); }

  // A white w x h view and a zone w x h at (x0, y0), each pixel motif(x, y).
  void place_zone(int w, int h, int x0, int y0, int largeur_vue = 470, int hauteur_vue = 650) {
    demarre();
    peint(f().Image1, largeur_vue, hauteur_vue, blanc);
    peint(f().image_travail, 470, 650, blanc);
    f().bitmap_zone->SetSize(w, h);
    TBitmap b;
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b.Canvas()->SetPixel(x, y, motif(x, y));
    f().image_zone->Picture()->SetBitmap(&b);
    f().image_zone->SetTransparent(false);
    f().origine_x = x0;
    f().origine_y = y0;
    ostrel::zone_gauche = x0 + 92, ostrel::zone_haut = y0, ostrel::zone_droite = x0 + w + 92,
    ostrel::zone_bas = y0 + h;
    f().code_outil = 32;
  }
  TRect rectangle_zone() const {
    return Rect(ostrel::zone_gauche, ostrel::zone_haut, ostrel::zone_droite, ostrel::zone_bas);
  }
  static bool egaux(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  // The no-zone message, in French.
  void attend_aucune_zone() {
    repondeur.ExpectMessage(" Message de Ostrel ",
                            "Aucune zone pour modification n'a été sélectionnée ?\nVeuillez sélectionner une "
                            "Zone pour Modif... ",
                            IDOK);
  }
  // The window closed without the unsaved-drawing question, for the next case.
  void termine() {
    ostrel::image_modifiee = 0;
    ferme();
  }
};

}  // namespace ostrel_test
