// Superimposed drawings: drawings of a workbook laid one over the other on the
// current drawing, counted in a list of at most ten layers.
#include <algorithm>
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Both paths go through chemin_absolu before the comparison, so two spellings of one file can
// match; an empty path matches nothing, and with an empty main path the dialog's choice is
// accepted.
bool meme_fichier(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && chemin_absolu(a) == chemin_absolu(b);
}

}  // namespace

void TForm1::ajoute_image_superposition(TObject* Sender) {
  if (nombre_superpositions >= MaxSuperpositions) {
    message_langue(textes_superpositions::maximum_superpositions, titre_message_espaces_italien_apres,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  projet_principal = projet_courant;
  RetourDossierProgramme retour;
  OpenPictureDialog1->SetInitialDir(dossier_installation + "/Images");
  OpenPictureDialog1->SetFileName("*.BMP");
  // The tool is dropped before the dialog opens, so a cancel below also ends with code_outil at 0
  // and the hand cursor.
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  const std::string principal = chemin_projet(projet_principal);
  std::string chemin;
  for (;;) {
    if (!OpenPictureDialog1->Execute()) return;
    chemin = OpenPictureDialog1->FileName();
    if (!meme_fichier(chemin, principal)) break;
    message_langue(textes_superpositions::deja_principal, titre_message_espaces_partout, MB_OK);
  }
  // The drawing is read before anything changes: a damaged file leaves all as it was.
  TBitmap lue;
  // A name with no file behind it goes on without a read: the layer is then whatever image_tampon
  // already holds.
  const bool present = win32::FileExists(chemin);
  if (present && !lit_image_entiere(chemin, lue)) return;

  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  if (present) image_tampon->Picture()->SetBitmap(&lue);
  zone_gauche = 264;
  zone_droite = 264 + largeur_recue;
  zone_haut = 0;
  zone_bas = 650;
  recree(image_texte, 470, 650);
  recree(image_reference);
  // Taken before the layer is drawn on Image1, so image_reference keeps the view without it;
  // image_copie_vue, taken after the Draw, has it.
  prend(image_reference, Image1);
  rect_apercu = Rect(0, 0, 470, 650);
  image_texte->Canvas()->StretchDraw(rect_apercu, image_tampon->Picture()->Graphic());
  mode_zone = 0;
  image_modifiee = 1;
  image_tampon->SetTransparent(true);
  if (image_reduite == 1) {
    prend(image_tampon, image_texte);
    image_tampon->SetTransparent(false);
    image_tampon->SetTransparent(true);
  }
  Image1->Canvas()->Draw(0, 0, image_tampon->Picture()->Graphic());
  format_dessin = 5;
  if (image_zone) {
    recree(image_zone);
    delete bitmap_zone;
    bitmap_zone = new TBitmap;
    bitmap_zone->SetSize(image_tampon->Picture()->Width(), image_tampon->Picture()->Height());
    image_zone->Picture()->SetBitmap(bitmap_zone);
    image_zone->SetTransparent(true);
  }
  if (image_copie_vue) prend(image_copie_vue, Image1);
  // Raised before the call, which takes its slot from the new count: going from 1 to 2 fills
  // images_superposees[1].
  ++nombre_superpositions;
  positionne_image_superposition(Sender);
  projet_courant = projet_principal;
}

void TForm1::positionne_image_superposition(TObject* Sender) {
  (void)Sender;
  if (nombre_superpositions == 0) {
    recree(images_superposees[0], 470, 650);
    nombre_superpositions = 1;
  }
  if (image_tampon) image_tampon->SetTransparent(true);
  const int k = nombre_superpositions;
  if (k < 2 || k > MaxSuperpositions) return;
  // A reference to the slot, so a TImage made on first use stays in the array and a later layer of
  // the same rank reuses it.
  TImage*& couche = images_superposees[k - 1];
  if (!couche) couche = new TImage(this);
  prend(couche, Image1);
  peint_blanc(couche, Rect(0, 0, 470, 650));
}

void TForm1::supprime_touts_image_superposition(TObject* Sender) {
  (void)Sender;
  if (message_langue(textes_superpositions::question_efface_liste, titre_message_espace_apres,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (projet_courant.empty()) return;
  // The count falls to 1 before the file is looked for, so a missing or unreadable project still
  // shortens the list and leaves slot 0 its old picture.
  nombre_superpositions = 1;
  // A project named without its folder is in the workbook chosen in the recall window.
  const std::string chemin = chemin_projet(projet_courant);
  if (!win32::FileExists(chemin)) return;
  TBitmap lue;
  if (!lit_image_entiere(chemin, lue)) return;
  if (!images_superposees[0]) images_superposees[0] = new TImage(this);
  images_superposees[0]->Picture()->SetBitmap(&lue);
}

void TForm1::supprime_image_superposition(TObject* Sender) {
  (void)Sender;
  // The count alone drops, stopping at 0; the picture stays in its slot until the next layer there
  // replaces it. After going from 3 to 2, the next addition writes images_superposees[2] again.
  nombre_superpositions = std::max(0, nombre_superpositions - 1);
}

void TForm1::reconstruit_superpositions(TObject* Sender) {
  // The magnifier is closed first because the commit copies Image1 into the drawing and needs it
  // at normal size. Slot 0 takes the view last, once pending work is settled.
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  valide_superpositions(Sender);
  if (!images_superposees[0]) images_superposees[0] = new TImage(this);
  prend(images_superposees[0], Image1);
  nombre_superpositions = 1;
}

}  // namespace ostrel
