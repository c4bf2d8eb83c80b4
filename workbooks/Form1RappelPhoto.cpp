// A photo of the workbook, double-clicked among the thumbnails, becomes the
// drawing of the view.
#include <string>

#include "editor/EtatEditeur.h"
#include "family/LecturePhoto.h"
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/Mannequins.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsTextes.h"
#include "workbooks/RappelPhoto.h"

namespace ostrel {

EtatRappelPhoto etat_rappel_photo;

void reinitialise_rappel_photo() { etat_rappel_photo = {}; }

namespace {

// The photo laid transparent over the view, as the mannequin overlay of the
// picture editor composes a mannequin with its drawing: this step runs once
// that overlay is built in, and is left out until then.
template <class Fenetre>
void compose_mannequin_photo(Fenetre& f, const std::string& photo) {
  if constexpr (requires { f.superpose_mannequin_photo(photo); }) f.superpose_mannequin_photo(photo);
}

}  // namespace

bool TForm1::rappel_photo_projet(TObject* Sender) {
  const std::string photo = projet_courant;
  // 2. The photo, in the folder the thumbnails were listed from; read before the
  // view changes, so that one that cannot be read leaves the drawing as it was.
  const std::string dossier = dossier_contenu.empty() ? dossier_rappel() : dossier_contenu;
  const std::string chemin = !photo.empty() && photo[0] == '/' ? photo : dossier + "/" + photo;
  win32::SetCurrentDir(dossier_installation);
  if (photo.empty() || !win32::FileExists(chemin)) return false;
  TBitmap lue;
  try {
    lit_photo(chemin, lue);
  } catch (const std::exception& e) {
    signale_image_illisible(chemin, e);
    return false;
  }

  // 1. A clean view.
  CheckBox4->SetEnabled(false);
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetVisible(false);
  if (!image_travail) recree(image_travail);
  peint_blanc(Image1, Rect(0, 0, 650, 650));
  peint_blanc(image_travail, Rect(0, 0, 650, 650));
  recree(image_reference);
  prend(image_reference, image_travail);

  // 3. Into the editor's pictures.
  win32::SetCurrentDir(dossier);
  recree(image_fichier);
  recree(image_travail);
  image_fichier->Picture()->SetBitmap(&lue);
  prend(image_travail, image_fichier);
  const TGraphic* lu = image_fichier ? image_fichier->Picture()->Graphic() : nullptr;
  if (lu && !lu->Empty()) {
    Label88->SetCaption(std::to_string(lu->Width()));
    Label90->SetCaption(std::to_string(lu->Height()));
  }

  // 4. A name holding a capital D is a back view.
  CheckBox4->SetChecked(false);
  const bool dos = photo.find('D') != std::string::npos;
  vue_de_face = dos ? 0 : 1;
  vue_de_dos = dos ? 1 : 0;

  // 5. A photo carries no mannequin, whatever its name holds.
  numero_mannequin = 0;
  numero_mannequin_affiche = 0;
  projet_avec_mannequin = 0;

  // 6. The drawing's size and kind.
  CheckBox4->SetEnabled(false);
  win32::SetCurrentDir(dossier_installation);
  prend(image_reference, image_travail);
  const TGraphic* dessin = image_travail->Picture()->Graphic();
  largeur_dessin = dessin ? dessin->Width() : 0;
  hauteur_dessin = dessin ? dessin->Height() : 0;
  format_dessin = largeur_dessin == 470 && hauteur_dessin == 650 ? 5 : 4;
  annulation_faite = 0;
  memo_en_attente = 0;

  // 7. The view shows it from its corner.
  Image1->SetWidth(largeur_dessin);
  Image1->SetHeight(hauteur_dessin);
  prend(Image1, image_travail);
  SetCaption(photo);
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  tampon_en_attente = zone_en_attente = 0;
  mode_loupe = 0;
  recree(image_reference);
  PageControl1->SetVisible(false);
  fichier_du_dessin = chemin;
  dessin_photo = !page_de_l_editeur(largeur_dessin, hauteur_dessin);
  image_modifiee = 0;
  retouche_en_attente = 0;

  // 8. Without a mannequin number the mannequin file is the photo's own name.
  const std::string fichier_mannequin = nom_sans_dossier(photo);
  if (auto* mot = trouve_si<TLabel>(this, "Label100"))
    mot->SetCaption(choisit(textes_projets::mot_documents, langue_interface));
  rect_apercu = Rect(0, 0, 188, 260);
  ajoute_projet_recent(Sender);

  // 9 and 10. The memorised view is this photo, composed with its mannequin when there is one.
  const bool avec_mannequin = win32::FileExists(dossier_installation + "/Mannequins/" + fichier_mannequin);
  if (avec_mannequin) {
    win32::SetCurrentDir(dossier);
    rect_apercu = Rect(0, 0, 470, 650);
    compose_mannequin_photo(*this, chemin);
  }
  recree(image_memo1, 480, 417);
  prend(image_memo1, Image1);
  if (!image_vue_memo) recree(image_vue_memo);
  prend(image_vue_memo, Image1);
  memo_vue_faite = 1;
  win32::SetCurrentDir(dossier_installation);
  if (!avec_mannequin && recadrage_automatique == 1) Reduction470_650(Sender);
  return true;
}

}  // namespace ostrel
