// Picture files: JPEG and BMP loads into the view and the other pictures, saves of
// the view, and fitting the photo to the page.
#include "editor/Ajustement.h"
#include "editor/EtatEditeur.h"
#include "editor/NatureImage.h"
#include "editor/TextesEditeur.h"
#include "family/LecturePhoto.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace {

constexpr int flags_information = MB_OK | MB_ICONINFORMATION;

}  // namespace

// Decoded in full before the target changes: a picture that cannot be read
// leaves the target as it was. The decoded pixels move into the target.
void TForm1::charge_dans(TImage* cible, const std::string& chemin) {
  TBitmap decode;
  lit_photo(chemin, decode);
  cible->Picture()->Bitmap()->Swap(decode);
}

void TForm1::signale_image_illisible(const std::string& chemin, const std::exception& e) {
  std::string texte;
  if (dynamic_cast<const EPictureTooLarge*>(&e))
    texte = choisit(texte_image_trop_grande, langue_interface) + std::to_string(MaxPictureWidth()) + " x " +
            std::to_string(MaxPictureHeight()) + choisit(texte_image_trop_grande_fin, langue_interface);
  else
    texte = choisit(textes_projets::image_illisible, langue_interface);
  message_langue(texte + chemin, titre_message, flags_information);
}

void TForm1::signale_image_illisible(const std::string& chemin) {
  try {
    TPicture lu;
    lu.LoadFromFile(chemin);
    if (lu.Empty()) throw EInvalidGraphic(chemin);
  } catch (const std::exception& e) {
    signale_image_illisible(chemin, e);
    return;
  }
  signale_image_illisible(chemin, EInvalidGraphic(chemin));
}

void TForm1::conversion_jpeg_bmp(TObject* Sender) {
  const std::string chemin = OpenPictureDialog1->FileName();
  nom_image_ouverte = chemin;
  projet_a_charger = chemin;
  if (!chemin.empty() && win32::FileExists(chemin) && nature_image(chemin) != NatureImage::Aucune) {
    try {
      charge_dans(Image1, chemin);
      if (!image_travail) recree(image_travail);
      prend_partage(image_travail, Image1);
    } catch (const std::exception& e) {
      signale_image_illisible(chemin, e);
    }
  }
  const TGraphic* vue = Image1->Picture()->Graphic();
  Label88->SetCaption(std::to_string(vue ? vue->Width() : 0));
  Label90->SetCaption(std::to_string(vue ? vue->Height() : 0));
}

void TForm1::charge_image_chemin(TObject* Sender, const std::string& chemin) {
  if (chemin.empty() || !win32::FileExists(chemin) || nature_image(chemin) == NatureImage::Aucune) return;
  charge_dans(Image1, chemin);
  if (!image_travail) recree(image_travail);
  prend_partage(image_travail, Image1);
}

void TForm1::charge_image_vue(const std::string& chemin) { charge_image_chemin(this, chemin); }

void TForm1::charge_image_apercu(int valeur) {
  const std::string chemin = OpenPictureDialog1->FileName();
  nom_image_ouverte = chemin;
  if (chemin.empty() || !win32::FileExists(chemin) || nature_image(chemin) == NatureImage::Aucune) return;
  if (!image_apercu) recree(image_apercu);
  charge_dans(image_apercu, chemin);
}

void TForm1::charge_image_vignette(TObject* Sender, const std::string& chemin) {
  recree(image_fichier);
  recree(image_travail);
  const NatureImage nature = nature_image(chemin);
  if (!chemin.empty() && win32::FileExists(chemin) && nature != NatureImage::Aucune) {
    try {
      charge_dans(image_fichier, chemin);
    } catch (const std::exception&) {
      // A picture that cannot be read leaves both pictures empty: its thumbnail stays white.
    }
  }
  prend(image_travail, image_fichier);
  if (nature == NatureImage::Jpeg && ProgressBar4) ProgressBar4->Repaint();
}

// Unlike the thumbnails, the work pictures are the drawing: a picture that cannot
// be read leaves them as they were.
bool TForm1::charge_image_travail(TObject* Sender, const std::string& chemin) {
  const NatureImage nature = nature_image(chemin);
  TBitmap decode;
  if (!chemin.empty() && win32::FileExists(chemin) && nature != NatureImage::Aucune) {
    try {
      lit_photo(chemin, decode);
    } catch (const std::exception&) {
      return false;
    }
  }
  recree(image_fichier);
  recree(image_travail);
  if (!decode.Empty()) {
    image_fichier->Picture()->SetBitmap(&decode);
    prend(image_travail, image_fichier);
  }
  if (nature == NatureImage::Jpeg && ProgressBar4) ProgressBar4->Repaint();
  return true;
}

void TForm1::sauve_image_projet(TObject* Sender) { sauve_image_sous(Sender, chemin_image_projet); }

void TForm1::sauve_image_sous(TObject* Sender, const std::string& chemin) {
  const NatureImage nature = nature_image(chemin);
  if (nature == NatureImage::Aucune) return;
  const TGraphic* vue = Image1->Picture()->Graphic();
  if (nature == NatureImage::Jpeg) {
    recree(image_sauvegarde);
    prend(image_sauvegarde, Image1);
    TJPEGImage jpeg;
    jpeg.Assign(image_sauvegarde->Picture()->Graphic());
    jpeg.SaveToFile(chemin);
    return;
  }
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(vue)) {
    TBitmap copie(*bitmap);
    copie.SaveToFile(chemin);
  } else {
    TBitmap copie;
    copie.Assign(vue);
    copie.SaveToFile(chemin);
  }
}

// Not on the original's form: the view's pop-up menu saves the drawing under a name
// and kind the user chooses.
void TForm1::Enregistrerlimagesous1Click(TObject* Sender) {
  // The same question as the drawing's save before a file is replaced.
  const std::string chemin = demande_nom_dessin(fichier_du_dessin);
  if (chemin.empty()) return;
  valide_superpositions(Sender);
  try {
    sauve_image_sous(Sender, chemin);
  } catch (const std::exception&) {
    // Nothing was written over the old file; the drawing stays changed.
    message_langue(choisit(textes_projets::echec_sauvegarde, langue_interface) + chemin, titre_message,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  image_modifiee = 0;
  vue_modifiee = 0;
}

// The page is 470 x 650 whatever the scroll box's size at that moment (it follows
// the window's size, and a page taken from it would be cut or padded).
void TForm1::Reduction470_650(TObject* Sender) {
  constexpr int page_l = 470, page_h = 650;
  if (photo_affichee == 0) {
    message_langue(texte_aucune_photo, titre_information, flags_information);
    return;
  }
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  if (largeur_dessin == page_l && hauteur_dessin == page_h) {
    message_langue(texte_deja_format_a4, projet_courant, flags_information);
    return;
  }
  largeur_dessin = page_l;
  hauteur_dessin = page_h;
  image_reduite = 1;
  recree(image_reference);
  // The undo snapshot shares the photo's rows with image_texte below rather than
  // copying them: whichever is written first gets its own copy then.
  if (const auto* photo = dynamic_cast<const TBitmap*>(Image1->Picture()->Graphic()))
    image_reference->Picture()->Bitmap()->Share(*photo);
  else
    prend(image_reference, Image1);
  TBitmap* vue = Image1->Picture()->Bitmap();
  recree(image_texte);
  image_texte->SetWidth(largeur_dessin);
  image_texte->SetHeight(hauteur_dessin);
  // The view's pixels move into image_texte, which keeps the whole photo; the view
  // gets a new page of the fitted size (a copy of the photo would be thrown away).
  image_texte->Picture()->Bitmap()->Swap(*vue);
  TBitmap* photo = image_texte->Picture()->Bitmap();
  const TRect ajuste = rectangle_ajuste(photo->Width(), photo->Height(), page_l, page_h);
  Image1->SetWidth(ajuste.Width());
  Image1->SetHeight(ajuste.Height());
  vue = Image1->Picture()->Bitmap();
  vue->SetPixelFormat(photo->PixelFormat());
  format_dessin = 5;
  // A plain stretch covers the whole new page: no white page is laid under it.
  if (Image1->Canvas()->CopyMode() == cmSrcCopy && !photo->Transparent()) {
    vue->StretchFrom(*photo, ajuste.Width(), ajuste.Height());
    return;
  }
  vue->SetSize(ajuste.Width(), ajuste.Height());
  peint_blanc(Image1, Rect(0, 0, page_l, page_h));
  Image1->Canvas()->StretchDraw(ajuste, photo);
}

}  // namespace ostrel
