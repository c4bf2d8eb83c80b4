// Pictures exchanged with other programs through the clipboard: copy of the view or
// of the zone, and the receptions that let the user place the received picture.
#include <memory>

#include "editor/Ajustement.h"
#include "editor/EtatEditeur.h"
#include "editor/PressePapier.h"
#include "editor/TextesEditeur.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/CursorPos.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Exchanges pictures with the system clipboard. A copy first settles pending work, then hands over
// the zone's picture or the whole view. The receptions test for a bitmap, read it through
// lit_presse_papier, which refuses oversized pictures, and leave it in image_tampon with its size
// in largeur_recue and hauteur_recue. The main and format receptions go on to placement, with
// code_outil at 45 and the picture drawn in image_zone, while the memo ones end in memo pictures.
// Work must be settled before the view is copied, or image_reference would lack it.
constexpr int flags_information = MB_OK | MB_ICONINFORMATION;
// The page a received picture is placed on, or reduced into. A picture is fitted
// into the page's own width: fitted to 480 it lost its last ten columns.
constexpr int largeur_page = 470, hauteur_page = 650;

// The Yes/No question for a picture larger than the page.
bool reduire_image_recue() {
  // Language 3 has its own text and title; any other value uses the general pair.
  const int reponse =
      langue_interface == 3
          ? message_langue(texte_presse_papier_trop_grand_es, titre_presse_papier_trop_grand_es,
                           MB_YESNO | MB_ICONQUESTION)
          : message_langue(texte_presse_papier_trop_grand, titre_message_espaces_velmora,
                           MB_YESNO | MB_ICONQUESTION);
  // Any answer other than Yes leaves the picture at its own size.
  return reponse == IDYES;
}

// The bar's maximum is 2 where a reception shows it, and two steps fill it: one around the
// fitting, one just before the placement.
void avance(TProgressBar* barre) { barre->SetPosition(barre->Position() + 1); }

}  // namespace

// Returns true when recu holds the picture; on false the caller must stop and not use recu. The
// size is tested before any pixel is read, and one dimension over its limit is enough to refuse.
bool lit_presse_papier(TBitmap& recu) {
  int w = 0, h = 0;
  if (Clipboard()->PictureSize(w, h) &&
      (w > limite_presse_papier_largeur || h > limite_presse_papier_hauteur)) {
    message_langue(texte_presse_papier_refuse, titre_message, flags_information);
    return false;
  }
  try {
    // The limits are passed again because the test above is skipped when PictureSize returns
    // false.
    Clipboard()->AssignTo(&recu, limite_presse_papier_largeur, limite_presse_papier_hauteur);
  } catch (const std::exception&) {
    // A failed read gives no message, unlike a refused size; the exception ends here.
    return false;
  }
  return true;
}

void TForm1::Copierlimagedanslepressepapier1Click(TObject* Sender) {
  // The registered command is the second handler, which forwards here, so a repeat runs this same
  // copy.
  enregistre_repetition(&TForm1::Copierlimagedanslepressepapier2Click);
  valide_superpositions(Sender);
  // Settled again as the commit does; the zone at its anchor is laid once more.
  regle_en_attente();
  rafraichir_vue = 0;
  Image1->SetCursor(crHandPoint);
  repeint_fenetre();
  // Tested after the settling calls, so it sees code_outil as they leave it. With code 32 or 65
  // the zone is copied instead of the view and the tool ends; without an image_zone the clipboard
  // keeps what it had.
  if (code_outil == 32 || code_outil == 65) {
    if (image_zone) Clipboard()->Assign(image_zone->Picture());
    code_outil = 0;
    return;
  }
  Clipboard()->Assign(Image1->Picture());
}

void TForm1::Copierlimagedanslepressepapier2Click(TObject* Sender) { Copierlimagedanslepressepapier1Click(Sender); }

void TForm1::Rceptionducontenudupressepapier1Click(TObject* Sender) { reception(Sender, Reception::Principale); }

void TForm1::reception_presse_papier_format(TObject* Sender) { reception(Sender, Reception::Format); }

// These four items follow one path: whichever is chosen, the picture is fitted into the 470 x 650
// page.
void TForm1::RceptionIllustratorA41Click(TObject* Sender) { reception_presse_papier_format(Sender); }
void TForm1::RceptionPhotoshopA41Click(TObject* Sender) { reception_presse_papier_format(Sender); }
void TForm1::RceptionIllustratorA31Click(TObject* Sender) { reception_presse_papier_format(Sender); }
void TForm1::RceptionPhotoshopA31Click(TObject* Sender) { reception_presse_papier_format(Sender); }

void TForm1::RceptionduPPapierdansMmo11Click(TObject* Sender) { reception(Sender, Reception::Bandeau); }

// What every reception does first: pending work committed, the view's copies remade.
void TForm1::debut_reception(TObject* Sender) {
  valide_superpositions(Sender);
  regle_en_attente();
  rafraichir_vue = 0;
  repeint_fenetre();
  // Copied only now that the view is settled. image_texte starts as a copy of the view too, but a
  // reduced picture later takes its place.
  recree(image_reference);
  prend(image_reference, Image1);
  recree(image_texte);
  prend(image_texte, Image1);
}

// Runs the three kinds through one sequence: settle, read, reduce if wanted, fill the stamp. The
// strip then leaves through memorise_dans_bandeau; the other two prepare the placement. An early
// exit after the bar may have been shown hides it again.
void TForm1::reception(TObject* Sender, Reception sorte) {
  const bool principale = sorte == Reception::Principale;
  const bool bandeau = sorte == Reception::Bandeau;
  // Refused while the magnifier is on, before any state has changed.
  if (mode_loupe == 1) {
    Beep();
    return;
  }
  // Cleared first, so that a reduction made by an earlier reception does not count for this one.
  image_reduite = 0;
  if (principale) {
    SpeedButton18->SetEnabled(true);
    SpeedButton114->SetEnabled(false);
    enregistre_repetition(&TForm1::Rceptionducontenudupressepapier1Click,
                          Rceptionducontenudupressepapier1->Caption());
  } else {
    indice_repetition(Sender);
  }
  debut_reception(Sender);

  if (sorte == Reception::Format) {
    ProgressBar1->SetMax(2);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetVisible(true);
  }
  // The main reception reports an empty clipboard only when TabSheet1 is the active page; the
  // other kinds report it wherever they are called from.
  if (!Clipboard()->HasFormat(CF_BITMAP)) {
    if (!principale || PageControl2->ActivePage() == TabSheet1)
      message_langue(texte_presse_papier_vide, titre_notizia_espace, flags_information);
    ProgressBar1->SetVisible(false);
    return;
  }
  auto recu = std::make_unique<TBitmap>();
  if (!lit_presse_papier(*recu)) {
    ProgressBar1->SetVisible(false);
    return;
  }
  const int w = recu->Width(), h = recu->Height();
  largeur_recue = w;
  hauteur_recue = h;
  // The zone starts at x = 264, y = 0 with the received size: a 300 x 200 picture gives right 564
  // and bottom 200.
  zone_gauche = 264;
  zone_haut = 0;
  zone_droite = 264 + largeur_recue;
  zone_bas = hauteur_recue;

  bool reduite = false;
  if (sorte == Reception::Format) {
    avance(ProgressBar1);
    // Format reduces without asking, even a picture smaller than the page.
    reduite = true;
  } else if (principale) {
    // The question comes only when one side exceeds the page: 470 x 650 is taken as it is, 471 x
    // 100 asks.
    reduite = (w > largeur_page || h > hauteur_page) && reduire_image_recue();
    if (reduite) {
      ProgressBar1->SetMax(2);
      ProgressBar1->SetPosition(0);
      ProgressBar1->SetVisible(true);
    }
  } else {
    reduite = (w > largeur_page || h > hauteur_page) && reduire_image_recue();
  }
  if (reduite) {
    image_reduite = 1;
    format_dessin = 2;
    largeur_dessin = 470;
    hauteur_dessin = 650;
    recree(image_texte);
    recree(image_reference);
    prend(image_reference, Image1);
    image_tampon->Picture()->SetBitmap(recu.get());
    // The canvas gets the page's size before the drawing, since the fitted rectangle is computed
    // for 470 x 650.
    image_texte->SetWidth(470);
    image_texte->SetHeight(650);
    image_texte->SetStretch(bandeau);
    // The memo strip takes the whole page; the others keep the proportions in it.
    const TRect cadre = bandeau ? Rect(0, 0, largeur_page, hauteur_page)
                                : rectangle_ajuste(w, h, largeur_page, hauteur_page);
    // The received bitmap itself: the stamp is transparent, and drawn through it
    // every pixel of its bottom-left colour would be lost (a picture on a plain
    // background came out empty).
    image_texte->Canvas()->StretchDraw(cadre, recu.get());
    if (principale) avance(ProgressBar1);
  }

  image_modifiee = 1;
  largeur_zone = largeur_recue;
  hauteur_zone = hauteur_recue;
  Image1->SetCursor(crHandPoint);
  mode_zone = 0;
  recree(image_reference);
  prend(image_reference, Image1);
  // Code 21 holds only until the placement below sets 45; the strip keeps the code it came with.
  if (!bandeau) code_outil = 21;
  // A finished placement leaves format_dessin at 5, so a second reception in a row skips this copy
  // unless the reduction has just set it to 2.
  if (format_dessin != 5) {
    if (!image_reception) reinit_canevas_reception();
    prend(image_reception, image_travail);
    if (principale) {
      SpeedButton18->SetEnabled(true);
      SpeedButton114->SetEnabled(false);
    }
  }
  if (!bandeau) avance(ProgressBar1);
  mode_zone = 0;
  image_modifiee = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  if (reduite)
    prend(image_tampon, image_texte);
  else
    image_tampon->Picture()->SetBitmap(recu.get());
  image_tampon->SetTransparent(true);

  if (bandeau) {
    memorise_dans_bandeau(Sender);
    return;
  }
  // Format draws the stamp into the view before image_copie_vue is taken, so that copy contains
  // the picture.
  if (sorte == Reception::Format) Image1->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  // The placement redraws the view from this copy at every move: without it the
  // picture would leave a trail in the drawing.
  if (!image_copie_vue) recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  code_outil = 45;
  format_dessin = 5;
  if (image_zone) {
    // The form holds bitmap_zone by a raw pointer: the old bitmap must be deleted before the
    // pointer is replaced, or it would leak.
    delete bitmap_zone;
    bitmap_zone = new TBitmap;
    bitmap_zone->SetSize(largeur_recue, hauteur_recue);
    recree(image_zone);
  }
  if (image_copie_vue) prend(image_copie_vue, Image1);
  if (!image_zone) recree(image_zone);
  if (!bitmap_zone) bitmap_zone = new TBitmap;
  bitmap_zone->SetSize(largeur_recue, hauteur_recue);
  image_zone->Picture()->SetBitmap(bitmap_zone);
  // Drawn after SetBitmap: in the other order the blank bitmap would replace the received picture.
  image_zone->Canvas()->Draw(0, 0, recu.get());
  image_zone->SetTransparent(true);
  Image1->SetCursor(crHandPoint);
  // These are screen coordinates, not the view's.
  SetCursorPos(512, 370);
  ProgressBar1->SetVisible(false);
}

// A quieter reception for the second memo: no settling, no question, no message when the clipboard
// has no bitmap. Its zone starts at 92, so a picture 300 wide ends at 392.
void TForm1::RceptiondupressepapierdansMmo21Click(TObject* Sender) {
  if (!Clipboard()->HasFormat(CF_BITMAP)) return;
  TBitmap recu;
  if (!lit_presse_papier(recu)) return;
  largeur_recue = recu.Width();
  hauteur_recue = recu.Height();
  zone_gauche = 92;
  zone_haut = 0;
  zone_droite = 92 + largeur_recue;
  zone_bas = hauteur_recue;
  image_modifiee = 1;
  largeur_zone = largeur_recue;
  hauteur_zone = hauteur_recue;
  Image1->SetCursor(crHandPoint);
  mode_zone = 0;
  recree(image_reference);
  prend(image_reference, Image1);
  // The stamp is opaque here because it is drawn at once into image_memo2, where its transparent
  // colour would leave holes.
  image_tampon->SetTransparent(false);
  image_tampon->Picture()->SetBitmap(&recu);
  if (image_memo2) image_memo2->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  if (!image_apercu2) recree(image_apercu2);
  prend(image_apercu2, image_memo2);
  memo_disponible = 1;
}

void TForm1::Rceptionetformatagedupressepapier1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Rceptionetformatagedupressepapier1Click);
  debut_reception(Sender);
  recoit_presse_papier_dans_tampon();
}

// Fills the stamp and the received size, and chooses no tool. It settles nothing itself: its
// callers commit pending work and remake the view's copies first.
void TForm1::recoit_presse_papier_dans_tampon() {
  if (!Clipboard()->HasFormat(CF_BITMAP)) {
    message_langue(texte_presse_papier_apres_scan, titre_message_francais_it, flags_information);
    return;
  }
  TBitmap recu;
  if (!lit_presse_papier(recu)) return;
  largeur_recue = recu.Width();
  hauteur_recue = recu.Height();
  image_modifiee = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  image_tampon->Picture()->SetBitmap(&recu);
}

void TForm1::Image6MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {}

}  // namespace ostrel
