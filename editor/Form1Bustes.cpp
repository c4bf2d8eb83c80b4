// Busts: a bust laid on the drawing as a stamp, a trunk template or an A4 bust
// picture made the drawing itself, and the bust's removal and recall.
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "family/Messages.h"
#include "family/TextesEdition.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"

namespace ostrel {

// The depth is read again at each call because the screen's setting can change while the program
// runs. 16 bits brings the message, 24 and 32 do not; either way the caller carries on.
void TForm1::notice_palette_bustes() {
  profondeur_couleurs = Screen->ColorDepth();
  if (profondeur_couleurs < 24)
    message_langue(textes_superpositions::palette_bustes, titre_message_velmora_it,
                   MB_OK | MB_ICONINFORMATION);
}

// Lays a bust on the view as a transparent stamp and leaves it as a zone with tool 21. An
// unreadable file ends the command before anything changes, while a missing one goes on with the
// empty stamp.
void TForm1::tampon_buste(TObject* Sender, const char* fichier, int hauteur) {
  const std::string chemin = dossier_installation + "/" + fichier;
  TBitmap lue;
  const bool present = win32::FileExists(chemin);
  if (present && !lit_image_entiere(chemin, lue)) return;
  valide_superpositions(Sender);
  recree(image_reference);
  prend(image_reference, Image1);
  largeur_recue = 197;
  hauteur_recue = hauteur;
  image_modifiee = 1;
  Image1->SetCursor(crHandPoint);
  recree(image_tampon, 200, 440);
  image_tampon->SetTransparent(true);
  code_outil = 21;
  // The working drawing is kept in image_reception except in format 5; the canvas is created first
  // when absent.
  if (format_dessin != 5) {
    if (!image_reception) reinit_canevas_reception();
    prend(image_reception, image_travail);
  }
  mode_zone = 0;
  numero_mannequin = 1;
  // Taken just before the bust is drawn, so the snapshot is the view without it.
  recree(image_reference);
  prend(image_reference, Image1);
  if (present) {
    image_tampon->Picture()->SetBitmap(&lue);
    // Transparency was switched on before the stamp held the bust; going through false makes it a
    // real change of value once the bitmap is in.
    image_tampon->SetTransparent(false);
    image_tampon->SetTransparent(true);
  }
  Image1->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  // The zone matches the received width: 289 - 92 = 197, which is columns 0 to 197 of the picture.
  zone_gauche = 92;
  zone_haut = 0;
  zone_droite = 289;
  zone_bas = hauteur;
  rafraichir_vue = 1;
}

// File and height are all that vary between the four busts; the width is fixed at 197 in
// tampon_buste.
void TForm1::Busthommeface1Click(TObject* Sender) { tampon_buste(Sender, "Bust_h.bmp", 511); }
// The profiles take their files crosswise, as the bank's pictures are named.
void TForm1::Busthommeprofil1Click(TObject* Sender) { tampon_buste(Sender, "Bust_f_p.bmp", 511); }
void TForm1::Bustfemmeface1Click(TObject* Sender) { tampon_buste(Sender, "Bust_f.bmp", 530); }
void TForm1::Bustfemmeprofile1Click(TObject* Sender) { tampon_buste(Sender, "Bust_h_p.bmp", 560); }

// The drawing's new state once a bust page or picture became the drawing.
static void nouveau_dessin_buste(TForm1& f) {
  // The scroll bars and the offsets go to zero together; if one kept its value, the view would
  // show another part of the drawing than the bars indicate.
  f.ScrollBar1->SetPosition(0);
  f.ScrollBar2->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  image_modifiee = 1;
  vue_modifiee = 1;
  // The bust is a new drawing with no project file yet, so the former project's path is cleared
  // and the caption returns to the plain title.
  projet_courant.clear();
  f.SetCaption(choisit(texte_edition(titre_fenetre), langue_interface));
  // Whatever waited to be laid belonged to the previous drawing and must not land on this one.
  tampon_en_attente = zone_en_attente = mode_loupe = 0;
}

// Makes the trunk template the drawing itself. Saving and reading come first, as both can end the
// command; past them, the working drawing, its size, its format, the view and the scroll bars are
// replaced in that order.
void TForm1::page_buste(TObject* Sender, PageBuste sorte) {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  // A changed drawing is saved or given up first; a save that fails keeps it.
  if (!etape_sauvegarde_projet(Sender)) return;
  const std::string chemin = dossier_installation + "/tronc1.bmp";
  TBitmap lue;
  const bool present = win32::FileExists(chemin);
  if (present && !lit_image_entiere(chemin, lue)) return;

  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar2->SetVisible(false);
  ScrollBar1->SetVisible(false);
  {
    // The view gets a blank 620 x 526 page from a bitmap that lives only in this block.
    TBitmap page;
    page.SetSize(620, 526);
    Image1->Picture()->SetBitmap(&page);
  }
  // Cleared while the view is rebuilt; nouveau_dessin_buste sets it to 1 again once the bust is in
  // place.
  image_modifiee = 0;
  ScrollBar1->SetHeight(ClientHeight() - 2);
  ScrollBar2->SetWidth(ClientWidth() - 20);
  Image1->SetHeight(526);
  Image1->SetWidth(620);
  peint_blanc(Image1, Rect(0, 0, 650, 650));
  if (present) image_travail->Picture()->SetBitmap(&lue);
  recree(image_reference);
  prend(image_reference, image_travail);
  largeur_dessin = image_travail->Picture()->Width();
  hauteur_dessin = image_travail->Picture()->Height();
  const bool petit = largeur_dessin == 458 && hauteur_dessin == 430;
  // The format follows from the measured size: 458 x 430 gives 1, 470 x 650 gives 2, any other
  // size 5.
  format_dessin = petit ? 1 : (largeur_dessin == 470 && hauteur_dessin == 650) ? 2 : 5;
  annulation_faite = 0;
  memo_en_attente = 0;
  Image1->Picture()->Bitmap()->SetSize(largeur_dessin, hauteur_dessin);
  Image1->Canvas()->CopyRect(Rect(0, 0, 620, 526), image_travail->Canvas(), Rect(0, 0, 620, 526));
  recree(image_mannequin);
  prend(image_mannequin, Image1);
  nouveau_dessin_buste(*this);
  recree(image_reference);

  if (petit) {
    Image1->Picture()->Bitmap()->SetSize(640, 640);
  } else if (sorte != PageBuste::Bouton90) {
    // A tall template needs scrolling: at 600 high, format 5 becomes 2 and the vertical bar
    // appears, while at 526 high the format stays 5 and the bar hidden. The Bouton90 command skips
    // this and keeps the format found above.
    if (hauteur_dessin < 531) {
      ScrollBar1->SetVisible(false);
    } else {
      ScrollBar1->SetVisible(true);
      format_dessin = 2;
      mode_zoom = 0;
    }
  }
  // Bouton90 always checks the colour depth, Nouveau only for a template that is not the small
  // one, and New never.
  if (sorte == PageBuste::Bouton90 || (sorte == PageBuste::Nouveau && !petit)) notice_palette_bustes();
}

void TForm1::SpeedButton90Click(TObject* Sender) { page_buste(Sender, PageBuste::Bouton90); }
void TForm1::NouveauBuste1Click(TObject* Sender) { page_buste(Sender, PageBuste::Nouveau); }
void TForm1::Newbust1Click(TObject* Sender) { page_buste(Sender, PageBuste::New); }

// Makes an A4 bust or figure picture the drawing. Unlike page_buste, it checks the colour depth
// first, so the message may appear even if the save step then stops the command.
void TForm1::image_buste(TObject* Sender, const char* fichier, bool figure) {
  notice_palette_bustes();
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  if (!etape_sauvegarde_projet(Sender)) return;
  const std::string chemin = dossier_installation + "/" + fichier;
  TBitmap lue;
  const bool present = win32::FileExists(chemin);
  // Last exit before the drawing is touched: up to here, the old one is whole.
  if (present && !lit_image_entiere(chemin, lue)) return;

  if (figure) numero_mannequin_affiche = 5;
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  peint_blanc(Image1, Rect(0, 0, 620, 526));
  if (present) image_travail->Picture()->SetBitmap(&lue);
  recree(image_reference);
  prend(image_reference, image_travail);
  largeur_dessin = image_travail->Picture()->Width();
  hauteur_dessin = image_travail->Picture()->Height();
  const bool petit = largeur_dessin == 458 && hauteur_dessin == 430;
  format_dessin = petit ? 1 : 2;
  annulation_faite = 0;
  memo_en_attente = 0;
  Image1->Picture()->Bitmap()->SetSize(largeur_dessin, hauteur_dessin);
  Image1->Canvas()->CopyRect(Rect(0, 0, 620, 526), image_travail->Canvas(), Rect(0, 0, 620, 526));
  recree(image_mannequin);
  prend(image_mannequin, image_travail);
  nouveau_dessin_buste(*this);
  recree(image_reference);
  // All four comparisons must hold, so one familiar side is enough to keep the format: 470 x 700
  // stays 2, whereas 600 x 800 becomes 4.
  const bool autre_taille = largeur_dessin != 470 && largeur_dessin != 458 && hauteur_dessin != 650 &&
                            hauteur_dessin != 430;
  if (autre_taille) format_dessin = 4;

  // A small bust ends here with a 640 x 640 view bitmap; a small figure goes on and is laid out as
  // format 1 by ajuste_vue_au_format.
  if (petit && !figure) {
    Image1->Picture()->Bitmap()->SetSize(640, 640);
    return;
  }
  if (hauteur_dessin < 451) {
    ScrollBar1->SetVisible(false);
  } else {
    ScrollBar1->SetVisible(true);
    // A picture of another size keeps its kind, so that the view is laid out for it.
    if (!autre_taille) format_dessin = 2;
    mode_zoom = 0;
  }
  // Called last because it lays out the view from format_dessin and the drawing's size, both
  // settled only now.
  ajuste_vue_au_format();
}

// Entries that differ only by their final 1 or 2 open the same picture.
void TForm1::Bustehommefaceclair1Click(TObject* Sender) { image_buste(Sender, "Bust_ha4.bmp", false); }
void TForm1::Bustehommefaceclair2Click(TObject* Sender) { image_buste(Sender, "Bust_ha4.bmp", false); }
void TForm1::Bustehommefacefonc1Click(TObject* Sender) { image_buste(Sender, "Bust_f_pa4.bmp", false); }
void TForm1::Bustehommefacefonc2Click(TObject* Sender) { image_buste(Sender, "Bust_f_pa4.bmp", false); }
void TForm1::Bustefemmeface1Click(TObject* Sender) { image_buste(Sender, "Bust_fa4.bmp", false); }
void TForm1::Bustefemmeface2Click(TObject* Sender) { image_buste(Sender, "Bust_fa4.bmp", false); }
void TForm1::Bustefemmeprofil1Click(TObject* Sender) { image_buste(Sender, "Bust_h_pa4.bmp", false); }
void TForm1::Bustefemmeprofil2Click(TObject* Sender) { image_buste(Sender, "Bust_h_pa4.bmp", false); }
// The only picture loaded as a figure, which sets numero_mannequin_affiche to 5.
void TForm1::HommeN1Face1Click(TObject* Sender) { image_buste(Sender, "hom1.bmp", true); }

// Sizes the view and its scroll bars for the current format. Format 2 has no branch: only the
// width of the vertical bar is set, and the rest stays as the caller left it.
void TForm1::ajuste_vue_au_format() {
  ScrollBar1->SetWidth(17);
  const int ch = ClientHeight(), cw = ClientWidth();
  if (format_dessin == 1) {
    ScrollBar2->SetVisible(false);
    mode_zoom = 0;
    ScrollBar1->SetHeight(ch - 2);
    ScrollBar1->SetVisible(false);
    Image1->SetWidth(458);
    Image1->SetHeight(410);
    // Placed from the width just set: 458 + 75 = 533.
    ScrollBar1->SetLeft(Image1->Width() + 75);
    return;
  }
  if (format_dessin == 3 || format_dessin == 4) {
    Image1->SetHeight(ch > hauteur_dessin ? hauteur_dessin : ch);
    // For a drawing 600 wide, a window of 1000 leaves 833 and the view takes the full 600; a
    // window of 700 leaves 533, too little, and the view gets 700 - 175 = 525.
    Image1->SetWidth(cw - 167 > largeur_dessin ? largeur_dessin : cw - 175);
    if (hauteur_dessin > 655) {
      ScrollBar1->SetHeight(657);
      ScrollBar1->SetVisible(true);
    }
  } else if (format_dessin == 5) {
    ScrollBar2->SetVisible(false);
    mode_zoom = 0;
    ScrollBar2->SetHeight(762);
    ScrollBar1->SetHeight(657);
    ScrollBar1->SetVisible(false);
  }
}

// The part of the drawing that the view shows: with a vertical offset of 124, rows 124 to 650.
static TRect zone_buste() {
  return Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + 620, decalage_vue_y + 526);
}

void TForm1::Retraitdubuste3Click(TObject* Sender) {
  (void)Sender;
  // The whole drawing is kept before the removal, since Rappeldubuste3Click puts it back from
  // image_reference.
  recree(image_reference);
  prend(image_reference, image_travail);
  ProgressBar1->SetMax(650);
  ProgressBar1->SetPosition(0);
  ProgressBar1->SetVisible(true);
  const bool fait = retire_modele(470, 650);
  // Hidden before the result is tested, so the bar doesn't stay on screen when the removal wasn't
  // done.
  ProgressBar1->SetVisible(false);
  if (!fait) return;
  rect_source_vue = zone_buste();
  Image1->Canvas()->CopyRect(Rect(0, 0, 620, 526), image_travail->Canvas(), rect_source_vue);
}

void TForm1::Retraitdubuste4Click(TObject* Sender) { Retraitdubuste3Click(Sender); }

void TForm1::Rappeldubuste3Click(TObject* Sender) {
  (void)Sender;
  // Without a drawing kept by a removal there is nothing to put back.
  if (!image_reference || image_reference->Picture()->Empty() || !image_travail) return;
  // The whole drawing is replaced, not only the bust's pixels, so anything drawn between the
  // removal and the recall goes too.
  prend(image_travail, image_reference);
  // The working drawing has changed but the view has not, so the visible part is copied again at
  // the current scroll offsets.
  rect_source_vue = zone_buste();
  Image1->Canvas()->CopyRect(Rect(0, 0, 620, 526), image_travail->Canvas(), rect_source_vue);
}

void TForm1::Rappeldubuste4Click(TObject* Sender) { Rappeldubuste3Click(Sender); }

}  // namespace ostrel
