// Settling what the tools leave pending: the commit into the whole drawing, the
// end of the magnifier and the text typed into the hidden editor.
#include <algorithm>

#include "editor/EtatEditeur.h"
#include "editor/LignesPixels.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

const TGraphic* graphique(TImage* image) { return image ? image->Picture()->Graphic() : nullptr; }

// Pixels between two lines of text, added to the font size.
int espacement_lignes(int taille) {
  if (taille > 40) return 25;
  if (taille > 30) return 18;
  if (taille > 20) return 12;
  if (taille > 10) return 8;
  return 5;
}

// The view's copy a commit makes on its way when asked (demande_double_vue): kept
// for the program's life, as the snapshot it stands in for.
TBitmap* double_vue() {
  static TBitmap* double_de_vue = new TBitmap;
  return double_de_vue;
}

// The double made ready for a copy of `vue` that `cliche` could take in place of
// its own, or nullptr where a copy into `cliche` would not keep its pixels' rows.
TBitmap* prepare_double(const TBitmap& vue, TImage* cliche) {
  const TBitmap* c = bitmap_mots(cliche);
  // A very large view keeps no second picture alive for the whole program.
  if (!c || c == &vue || static_cast<long long>(vue.Width()) * vue.Height() > 4'000'000 ||
      c->Width() != vue.Width() || c->Height() != vue.Height() ||
      c->PixelFormat() != vue.PixelFormat() || vue.TransparentMode() != tmAuto ||
      c->TransparentMode() != tmAuto)
    return nullptr;
  TBitmap* d = double_vue();
  if (d->Width() != vue.Width() || d->Height() != vue.Height() || d->PixelFormat() != vue.PixelFormat()) {
    d->SetSize(0, 0);  // resizing would first copy the old pixels in
    d->SetPixelFormat(vue.PixelFormat());
    d->SetSize(vue.Width(), vue.Height());
  }
  d->SetTransparent(vue.Transparent());
  return d;
}

}  // namespace

void demande_double_vue(bool demande) {
  etat_editeur.double_vue_demande = demande ? 1 : 0;
  if (demande) etat_editeur.double_vue = 0;
}

bool prend_double_vue(TImage* cliche, TImage* vue) {
  const TBitmap* v = bitmap_mots(vue);
  TBitmap* c = bitmap_mots(cliche);
  TBitmap* d = double_vue();
  if (!v || !c || etat_editeur.double_vue == 0 || etat_editeur.double_vue != v->Version() ||
      etat_editeur.double_vue_de != d->Version() || c == v || c->Width() != d->Width() ||
      c->Height() != d->Height() || c->PixelFormat() != d->PixelFormat() || c->TransparentMode() != tmAuto ||
      v->Transparent() != d->Transparent())
    return false;
  c->Swap(*d);
  etat_editeur.double_vue = 0;
  return true;
}

// The stamp, the zone, the zone at its anchor, the repaint and the text.
void TForm1::regle_en_attente() { regle_en_attente(false); }

// zone_posee: the placed zone is on image_travail already (copie_vue_et_zone).
void TForm1::regle_en_attente(bool zone_posee) {
  if (tampon_en_attente == 1) {
    if (image_travail)
      image_travail->Canvas()->Draw(decalage_vue_x + point_clic_x - 100, decalage_vue_y + point_clic_y - 300,
                                    graphique(image_tampon));
    tampon_en_attente = 0;
  }
  if (zone_en_attente == 1) {
    if (image_travail)
      image_travail->Canvas()->Draw(decalage_vue_x + point_clic_x, decalage_vue_y + point_clic_y,
                                    graphique(image_zone));
    zone_en_attente = 0;
  }
  if (code_outil == 32 && mode_zoom == 0 && image_travail && !zone_posee)
    image_travail->Canvas()->Draw(decalage_vue_x + origine_x, decalage_vue_y + origine_y, graphique(image_zone));
  if (rafraichir_vue == 1) {
    rafraichir_vue = 0;
    repeint_fenetre();
  }
  if (edit->Visible()) {
    edit->SetVisible(false);
    code_outil = 0;
    affiche_texte_memo();
  }
}

// The view into the drawing and the placed zone over it in one pass over the rows,
// when nothing else is laid between them; false when it is not that case.
bool TForm1::copie_vue_et_zone() {
  if (code_outil != 32 || mode_zoom != 0 || tampon_en_attente == 1 || zone_en_attente == 1) return false;
  TBitmap* travail = bitmap_mots(image_travail);
  const TBitmap* vue = bitmap_mots(Image1);
  const TGraphic* zone = graphique(image_zone);
  const TBitmap* pose = zone && !zone->Empty() ? bitmap_mots(image_zone) : nullptr;
  if (!travail || !vue || travail == vue || (pose == nullptr && zone && !zone->Empty()) ||
      image_travail->Canvas()->CopyMode() != cmSrcCopy)
    return false;
  const int zx = decalage_vue_x + origine_x, zy = decalage_vue_y + origine_y;
  if (pose && zone_deja_sur_vue(*travail, *vue, *pose, zx, zy)) pose = nullptr;
  rect_source_vue = Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + 470, decalage_vue_y + 650);
  TBitmap* double_de_vue = etat_editeur.double_vue_demande ? prepare_double(*vue, image_transformation) : nullptr;
  copie_et_pose(*travail, *vue, decalage_vue_x, decalage_vue_y, 470, 650, pose, zx, zy, double_de_vue);
  if (double_de_vue) {
    etat_editeur.double_vue = vue->Version();
    etat_editeur.double_vue_de = double_de_vue->Version();
  }
  return true;
}

// The zone a tool laid opaque on the view at the zone's anchor, neither picture
// changed since, and all of it that falls in the drawing inside the view's copy: the
// copy carries every pixel the zone would lay (a zone tool writes its pixels opaque,
// so the transparent draw would write the view's own pixels again).
bool TForm1::zone_deja_sur_vue(const TBitmap& travail, const TBitmap& vue, const TBitmap& zone, int zx, int zy) {
  if (etat_editeur.vue_portant_zone == 0 || etat_editeur.vue_portant_zone != vue.Version() ||
      etat_editeur.zone_portee != zone.Version() || etat_editeur.zone_portee_x != origine_x ||
      etat_editeur.zone_portee_y != origine_y)
    return false;
  const int gauche = std::max(zx, 0), haut = std::max(zy, 0);
  const int droite = std::min(zx + zone.Width(), travail.Width()), bas = std::min(zy + zone.Height(), travail.Height());
  if (droite <= gauche || bas <= haut) return true;
  return gauche >= decalage_vue_x && haut >= decalage_vue_y &&
         droite <= decalage_vue_x + std::min(470, vue.Width()) && bas <= decalage_vue_y + std::min(650, vue.Height());
}

void TForm1::valide_superpositions(TObject* Sender) {
  const bool zone_posee = format_dessin > 1 && copie_vue_et_zone();
  if (format_dessin > 1 && !zone_posee) copie_vue_arriere(470, 650);
  if (code_outil == 21 && numero_mannequin > 0 && image_travail) {
    image_travail->Canvas()->Draw(decalage_vue_x, decalage_vue_y, graphique(image_tampon));
    tampon_en_attente = 0;
  }
  regle_en_attente(zone_posee);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
}

void TForm1::SpeedButton140Click(TObject* Sender) {
  enregistre_repetition(&TForm1::SpeedButton140Click);
  win32::SetCurrentDir(dossier_installation);
  if (mode_loupe == 0) return;
  regle_en_attente();
  mode_zoom = mode_loupe = 0;
  decalage_zoom_x = decalage_zoom_y = 0;
  ScrollBar2->SetPosition(0);
  ScrollBar1->SetPosition(0);
  TBitmap* vue = Image1->Picture()->Bitmap();
  if (format_dessin == 1 || format_dessin == 5) {
    vue->SetSize(largeur_dessin, hauteur_dessin);
    Image1->SetWidth(largeur_dessin);
    Image1->SetHeight(hauteur_dessin);
    ScrollBar2->SetVisible(false);
    ScrollBar1->SetVisible(false);
  }
  if (largeur_dessin < 620) {
    ScrollBar2->SetVisible(false);
    mode_zoom = 0;
    vue->SetSize(largeur_dessin, hauteur_dessin);
  }
  if (hauteur_dessin < 526) {
    ScrollBar1->SetVisible(false);
    mode_zoom = 0;
    vue->SetSize(largeur_dessin, hauteur_dessin);
  }
  ScrollBar1->SetHeight(502);
  ScrollBar1->SetLeft(largeur_dessin < 620 ? largeur_dessin + 92 : 696);
  ScrollBar2->SetWidth(614);
  ScrollBar2->SetTop(ClientHeight() > hauteur_dessin ? hauteur_dessin : 510);
  if (!ScrollBar2->Visible()) ScrollBar1->SetHeight(521);
  peint_blanc(Image1, Rect(0, 0, ClientWidth(), ClientHeight()));
  prend(Image1, image_reference);
  if (image_travail) {
    // The view goes back where it is in the drawing, at both offsets.
    copie_vue_arriere(ClientWidth(), ClientHeight());
    ScrollBar1->SetPosition(position_loupe);
  }
}

void TForm1::affiche_texte_memo() {
  TCanvas* calque = image_texte->Canvas();
  calque->Brush()->SetStyle(bsSolid);
  calque->Brush()->SetColor(clWhite);
  calque->FillRect(Rect(0, 0, 650, 650));
  image_texte->SetTransparent(true);
  calque = image_texte->Canvas();
  const int taille = FontDialog1->Font()->Size();
  const int espacement = espacement_lignes(taille);
  std::string reste;
  for (int i = 0; i < edit->Lines()->Count(); ++i) reste += edit->Lines()->Strings(i) + "\r\n";
  const int y0 = origine_y;
  while (true) {
    const std::size_t fin = reste.find('\r');
    if (fin == std::string::npos) {
      // Only an empty text gets here: nothing is laid over the view.
      calque->TextOut(origine_x, origine_y + taille + 600, reste);
      return;
    }
    const std::string ligne = reste.substr(0, fin);
    const bool premiere = origine_y == y0;
    calque->TextOut(origine_x, premiere ? origine_y : origine_y + taille, ligne);
    origine_y += premiere ? espacement : taille + espacement;
    std::size_t suite = fin + 1;
    if (suite < reste.size() && reste[suite] == '\n') ++suite;
    reste.erase(0, suite);
    if (reste.empty()) break;
  }
  // The whole view goes back: a piece of it would leave the rest of the drawing behind.
  if (image_travail) copie_vue_entiere_arriere();
  Image1->Canvas()->Draw(0, 0, graphique(image_texte));
}

TTextAttributes* TForm1::attributs_selection_texte() { return edit->SelAttributes(); }

}  // namespace ostrel
