// The drawing view: its mouse handlers, the window's scroll bars over the whole
// drawing (with and without the magnifier) and the removal of the page axes.
#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (ScrollBox5->CanFocus()) ScrollBox5->SetFocus();
  code_outil = 0;
  Image1->SetCursor(crDefault);
  point_clic_x = X;
  point_clic_y = Y;
  annulation_faite = 0;
  if (SpeedButton64) SpeedButton64->SetEnabled(true);
}

void TForm1::Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  if (code_outil != 45) return;
  // Starting again from the snapshot at each move leaves no trail of earlier positions. A 90 x 60
  // stamp with the pointer at (200, 100) is drawn at (155, 80).
  prend(Image1, image_copie_vue);
  if (image_tampon) {
    const TGraphic* tampon = image_tampon->Picture()->Graphic();
    if (tampon) Image1->Canvas()->Draw(X - tampon->Width() / 2, Y - tampon->Height() / 3, tampon);
  }
  prend(image_travail, Image1);
}

void TForm1::Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (code_outil != 45) return;
  image_modifiee = 1;
  copie_vue_arriere(ClientWidth() - 167, ClientHeight());
  code_outil = 0;
}

// What a scroll settles before it moves the view.
void TForm1::regle_outils_defilement() {
  if (code_outil == 76) {
    code_outil = 0;
    Image1->SetCursor(crDefault);
    image_modifiee = 1;
  }
  annulation_faite = 0;
  // The zone's anchor is relative to the view, so the zone goes into the drawing while the old
  // offsets are still in force: origine_x 40 and decalage_vue_x 120 give column 160. Under zoom
  // the tool ends without that draw.
  if (code_outil == 32) {
    if (mode_zoom == 0 && image_travail && image_zone)
      image_travail->Canvas()->Draw(origine_x + decalage_vue_x, origine_y + decalage_vue_y,
                                    image_zone->Picture()->Graphic());
    code_outil = 0;
    Image1->SetCursor(crHandPoint);
  }
  if (code_outil == 31) {
    code_outil = 0;
    Image1->SetCursor(crHandPoint);
    mode_zoom = 0;
  }
  if (rafraichir_vue == 1) {
    rafraichir_vue = 0;
    repeint_fenetre();
  }
  if (zone_en_attente == 1) {
    if (image_travail && image_zone)
      image_travail->Canvas()->Draw(point_clic_x + decalage_vue_x, point_clic_y + decalage_vue_y,
                                    image_zone->Picture()->Graphic());
    zone_en_attente = 0;
  }
  // A visible editor marks text not yet laid; hiding it keeps the next scroll from laying the text
  // twice.
  if (edit->Visible()) {
    edit->SetVisible(false);
    code_outil = 0;
    Image1->SetCursor(crHandPoint);
    affiche_texte_memo();
  }
}

// The view moves over image_travail; `barre` and `par_evenement_change` say which
// of the four handlers runs (their sizes and steps differ).
void TForm1::defile(TScrollBar* barre, int position, bool par_evenement_change) {
  const bool verticale = barre == ScrollBar1;
  const bool petite_vue = !verticale && !par_evenement_change;  // ScrollBar2's own scroll
  const int w = petite_vue ? 620 : ClientWidth();
  const int h = petite_vue ? 526 : ClientHeight();
  // Must run before the offsets change and the view is whitened: it writes the view back to the
  // place it was taken from.
  if (vue_modifiee == 1) {
    copie_vue_arriere(w, h);
    vue_modifiee = 0;
  }
  peint_blanc(Image1, Rect(0, 0, w, h));
  // The range is cut into 50 whole-pixel steps and the remainder is lost. For a height of 1149 and
  // a window of 600, a scroll uses 549 / 50 = 10 and a change 550 / 50 = 11, so position 20 gives
  // 200 or 220.
  if (verticale)
    decalage_vue_y = (par_evenement_change ? (hauteur_dessin - ClientHeight() + 1) / 50
                                           : (hauteur_dessin - ClientHeight()) / 50) *
                     position;
  else
    decalage_vue_x = (par_evenement_change ? (largeur_dessin - ClientWidth() - 167) / 50
                                           : (largeur_dessin - 620) / 50) *
                     position;
  rect_source_vue = Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + w, decalage_vue_y + h);
  if (image_travail) Image1->Canvas()->CopyRect(Rect(0, 0, w, h), image_travail->Canvas(), rect_source_vue);
  // Image1MouseMove restores the view from this snapshot, so it has to follow the scroll.
  prend(image_copie_vue, Image1);
  if (!Image10) reinit_canevas_defilement();
  prend(Image10, Image1);
  // The Change handlers arrive without regle_outils_defilement, so for them the zone tool ends
  // here.
  if (code_outil == 32) code_outil = 0;
}

// The magnified piece of image_reference, six pixels per step of the bar.
void TForm1::defile_loupe(bool vertical, int position) {
  peint_blanc(Image1, Rect(0, 0, 650, 650));
  reinit_canevas_annulation();
  if (image_reference) {
    TRect piece;
    // The other axis keeps its offset, so the two bars combine. On the vertical bar, position 15
    // takes the rows of image_reference from 90 up to 410.
    if (vertical) {
      decalage_zoom_y = 6 * position;
      piece = Rect(decalage_zoom_x, decalage_zoom_y, decalage_zoom_x + 640, decalage_zoom_y + 320);
    } else {
      decalage_zoom_x = 6 * position;
      piece = Rect(decalage_zoom_x, decalage_zoom_y, decalage_zoom_x + 320, decalage_zoom_y + 640);
    }
    image_zoom->Canvas()->CopyRect(Rect(0, 0, piece.Width(), piece.Height()), image_reference->Canvas(), piece);
  }
  Image1->Canvas()->StretchDraw(Rect(0, 0, 1280, 1280), image_zoom->Picture()->Graphic());
}

void TForm1::ScrollBar1Change(TObject* Sender) {
  // Setting a bar's Position in code also fires its Change event; without a request in
  // defilement_demande the event is ignored, and one request serves one event, even under zoom.
  if (defilement_demande != 1) return;
  if (mode_zoom == 0) defile(ScrollBar1, ScrollBar1->Position(), true);
  defilement_demande = 0;
}

void TForm1::ScrollBar2Change(TObject* Sender) {
  if (defilement_demande != 1) return;
  if (mode_zoom == 0) defile(ScrollBar2, ScrollBar2->Position(), true);
  defilement_demande = 0;
}

void TForm1::ScrollBar1Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  regle_outils_defilement();
  if (mode_zoom == 0)
    defile(ScrollBar1, ScrollPos, false);
  else
    defile_loupe(true, ScrollPos);
}

void TForm1::ScrollBar2Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  regle_outils_defilement();
  if (mode_zoom == 0)
    defile(ScrollBar2, ScrollPos, false);
  else
    defile_loupe(false, ScrollPos);
}

void TForm1::trace_axes_page(TObject* Sender) {
  constexpr TColor gris = RGB(105, 105, 105);
  TCanvas* vue = Image1->Canvas();
  // A pixel is whitened if it has exactly the axis grey, so strokes of another colour crossing the
  // axis stay.
  auto blanchit = [vue](int x, int y) {
    if (vue->Pixels(x, y) == gris) vue->SetPixel(x, y, clWhite);
  };
  // Pairs of pixels 5 apart, (5, 6), (10, 11) and so on up to (465, 466), on row 325, half of 650;
  // the column treated below is 235, half of 470.
  for (int x = 5; x <= 465; x += 5) {
    blanchit(x, 325);
    blanchit(x + 1, 325);
  }
  for (int y = 5; y <= 640; y += 5) {
    blanchit(235, y);
    blanchit(235, y + 1);
  }
  axes_affiches = 0;
}

}  // namespace ostrel
