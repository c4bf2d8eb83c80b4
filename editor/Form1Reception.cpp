// A scanned sketch brought into the editor: from the clipboard, from a file, the
// whole clipboard enlarging the view, the last scan, and the scanner program.
// Each reception takes the picture into the stamp image_tampon and draws nothing.
#include <memory>

#include "editor/EtapesVoisines.h"
#include "editor/EtatEditeur.h"
#include "editor/OutilsEditeur.h"
#include "editor/PressePapier.h"
#include "editor/TextesEditeur.h"
#include "family/LecturePhoto.h"
#include "family/Messages.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/CursorPos.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierProg.h"

namespace ostrel {

namespace {

// Brings a scanned sketch into the stamp by the clipboard or a picture file, and prepares the
// clipboard or the scanner for a later reception. Clipboard routes read through lit_presse_papier,
// the file route through lit_photo, and both record the received size and set image_modifiee.
// Pending work is committed on the clipboard routes before the view is copied. The last scan goes
// the other way, from p_papier.bmp to the clipboard, where a reception can then find it.
constexpr int flags_information = MB_OK | MB_ICONINFORMATION;

// The configuration of the called programs, when its slice is built in.
template <class Fenetre>
void etape_configuration(Fenetre& f, TObject* sender) {
  // The test is made at compile time: for a window without Configuration1Click the body is empty.
  // It must stay in a template, since a plain function naming a missing member would not compile.
  if constexpr (requires { f.Configuration1Click(sender); }) f.Configuration1Click(sender);
}

}  // namespace

// What the receptions of a scan do first: pending work committed, the magnifier
// ended, the view's copies remade.
void TForm1::debut_reception_scan(TObject* Sender) {
  // The order matters: the copies come last so that they show the view after the commit and
  // without the magnifier. The preamble is split around the magnifier's end, mask 0x05 before and
  // 0x18 after; bit 0x02 is not asked for.
  valide_superpositions(Sender);
  preambule_outil(0x01 | 0x04);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  preambule_outil(0x08 | 0x10);
  recree(image_reference);
  prend(image_reference, Image1);
  recree(image_texte);
  prend(image_texte, Image1);
}

void TForm1::Fentredecadrage1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Fentredecadrage1Click, ParrceptionduPressePapier1->Parent()->Caption());
  valide_superpositions(Sender);
  defilement_demande = 1;
  // Text still being typed is closed and shown through affiche_texte_memo before the view is
  // copied below.
  if (edit->Visible()) {
    edit->SetVisible(false);
    code_outil = outil::aucun;
    Image1->SetCursor(crHandPoint);
    affiche_texte_memo();
  }
  recree(image_reference);
  prend(image_reference, Image1);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  // Bars first, offsets after: whatever the bars' change handlers do on the move to 0, the four
  // offsets end at 0.
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  enregistre_repetition(&TForm1::Rceptionetformatagedupressepapier1Click);
  valide_superpositions(Sender);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  preambule_outil(0x08 | 0x10);
  recree(image_reference);
  prend(image_reference, Image1);
  recree(image_texte);
  prend(image_texte, Image1);
  // An empty clipboard stops here with the view settled and its copies remade, but the stamp and
  // the recorded sizes as they were.
  if (!Clipboard()->HasFormat(CF_BITMAP)) {
    message_langue(texte_presse_papier_scan, titre_message_francais_it, flags_information);
    return;
  }
  auto recu = std::make_unique<TBitmap>();
  if (!lit_presse_papier(*recu)) return;
  // The received size and the zone's size start equal; each line sets both.
  largeur_recue = largeur_zone = recu->Width();
  hauteur_recue = hauteur_zone = recu->Height();
  image_modifiee = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  // The mannequin is put aside in its own picture: undo's restore picture stays.
  if (image_mannequin) {
    if (!image_mannequin_reception) recree(image_mannequin_reception);
    prend(image_mannequin_reception, image_mannequin);
  }
  image_tampon->Picture()->SetBitmap(recu.get());
  // Emptied only after the stamp has the picture. Running the command again without a new scan
  // therefore ends in the message above.
  Clipboard()->Clear();
}

// The file is decoded straight into the stamp: the user's clipboard stays as it was.
void TForm1::Parouverturedunfichier1Click(TObject*) {
  OpenPictureDialog1->SetFilter(
      "Tous (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
  if (!OpenPictureDialog1->Execute()) return;  // the mannequin stays as it is
  const std::string chemin = OpenPictureDialog1->FileName();
  // A path that does not exist gives the stamp an empty bitmap, so no earlier picture stays in it;
  // the sizes are not touched.
  if (!win32::FileExists(chemin)) {
    image_tampon->Picture()->SetBitmap(std::make_unique<TBitmap>().get());
    return;
  }
  TBitmap lue;
  try {
    // Decoded into a local bitmap first: an unreadable file is reported and the stamp, the sizes
    // and the view's copies stay unchanged.
    lit_photo(chemin, lue);
  } catch (const std::exception& e) {
    signale_image_illisible(chemin, e);
    return;
  }
  largeur_recue = largeur_zone = lue.Width();
  hauteur_recue = hauteur_zone = lue.Height();
  image_modifiee = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  if (image_mannequin) {
    if (!image_mannequin_reception) recree(image_mannequin_reception);
    prend(image_mannequin_reception, image_mannequin);
  }
  image_tampon->Picture()->SetBitmap(&lue);
}

void TForm1::Rceptiondetoutlepressepapier1Click(TObject* Sender) {
  debut_reception_scan(Sender);
  // No bitmap and a refused read both skip to the last line, and a missing bitmap gives no
  // message.
  if (Clipboard()->HasFormat(CF_BITMAP)) {
    TBitmap recu;
    if (lit_presse_papier(recu)) {
      const int w = recu.Width(), h = recu.Height();
      largeur_recue = w;
      hauteur_recue = h;
      zone_gauche = 92;
      zone_haut = 0;
      zone_droite = w + 92;
      zone_bas = h;
      rafraichir_vue = 1;
      // Asked when one side exceeds the drawing. Answering No keeps the drawing's size and the
      // picture is still received whole.
      if ((w > largeur_dessin || h > hauteur_dessin) &&
          message_langue(texte_presse_papier_agrandir, titre_messaggio_velmora, MB_YESNO | MB_ICONQUESTION) ==
              IDYES) {
        TBitmap* vue = Image1->Picture()->Bitmap();
        if (w > largeur_dessin) {
          // The width stops at 620 while the height follows the picture: 800 x 700 on a 470 x 650
          // drawing gives 620 x 700.
          largeur_dessin = std::min(w, 620);
          vue->SetWidth(largeur_dessin);
          Image1->SetWidth(largeur_dessin);
        }
        if (h > hauteur_dessin) {
          hauteur_dessin = h;  // bounded by the clipboard's limit
          vue->SetHeight(hauteur_dessin);
          // The bitmap keeps its full height but the control stops at 526: for a height of 700,
          // the two are 700 and 526.
          Image1->SetHeight(std::min(h, 526));
        }
        // Both sides must match for formats 1 and 2, and neither may be a known side for 4. A
        // mixed size such as 620 x 650 keeps the previous format.
        if (largeur_dessin == 458 && hauteur_dessin == 430)
          format_dessin = 1;
        else if (largeur_dessin == 470 && hauteur_dessin == 650)
          format_dessin = 2;
        else if (largeur_dessin != 470 && largeur_dessin != 458 && hauteur_dessin != 650 && hauteur_dessin != 430)
          format_dessin = 4;
        // The view has changed size, so the copies made at the start are remade to match it.
        recree(image_texte);
        prend(image_texte, Image1);
        recree(image_reference);
        prend(image_reference, Image1);
      }
      image_modifiee = 1;
      largeur_zone = w;
      hauteur_zone = h;
      Image1->SetCursor(crHandPoint);
      mode_zone = 0;
      recree(image_reference);
      prend(image_reference, Image1);
      code_outil = outil::reception;
      if (format_dessin != 5) {
        if (!image_reception) reinit_canevas_reception();
        prend(image_reception, image_travail);
      }
      numero_mannequin = 1;
      rafraichir_vue = 1;
      image_tampon->Picture()->SetBitmap(&recu);
    }
  }
  // Runs on each path, with the zone's last recorded size. A 400 x 300 picture puts the pointer at
  // 292, 150, the middle of a zone whose left edge is 92.
  SetCursorPos(largeur_zone / 2 + 92, hauteur_zone / 2);
}

void TForm1::DernierScaning1Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  // Prepared before the load: when p_papier.bmp is missing, this canvas is what goes to the
  // clipboard. An unreadable file returns earlier and leaves the clipboard alone.
  reinit_canevas_scan();
  const std::string chemin = dossier_installation + "/p_papier.bmp";
  if (win32::FileExists(chemin)) {
    try {
      charge_dans(image_dernier_scan, chemin);
    } catch (const std::exception& e) {
      signale_image_illisible(chemin, e);
      return;
    }
  }
  Clipboard()->Assign(image_dernier_scan->Picture());
}

void TForm1::Accsauscanner1Click(TObject* Sender) {
  lecture_prog();
  // Entry 8 is tested after lecture_prog has read the programs again. Fewer than five characters
  // counts as no scanner program: "a.exe", with five, just passes.
  if (programmes_appeles[8].size() < 5) {
    // Yes opens the configuration, but nothing is launched on this call; the user must choose the
    // command again.
    if (message_langue(texte_aucun_scanner, titre_message, MB_YESNO | MB_ICONQUESTION) == IDYES)
      etape_configuration(*this, Sender);
    return;
  }
  lance_membre(8, true);
}

void TForm1::MenuItem288Click(TObject* Sender) { Accsauscanner1Click(Sender); }

void TForm1::ImageScanrise1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::ImageScanrise1Click);
  // Must come before the read, which settles nothing and copies the view into image_reference.
  debut_reception_scan(Sender);
  recoit_presse_papier_dans_tampon();
}

}  // namespace ostrel
