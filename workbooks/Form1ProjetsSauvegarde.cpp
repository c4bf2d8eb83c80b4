// The save step of the drawing: when the drawing changed, the user says
// whether it is saved; saving writes the whole drawing over its project file
// (in the file's own format) or under a name asked for.
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/NatureImage.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"
#include "workbooks/ProjetsTextes.h"

namespace ostrel {

namespace {

// The FTP page's listing refresh that every save step has always ended with.
template <class Fenetre>
void actualise_liste_ftp(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.SpeedButton110Click(sender); }) f.SpeedButton110Click(sender);
}

// Writes `dessin` at `chemin` in the format its name says; the layer writes a
// temporary file and renames it over the old one, so a failure keeps the old file.
void ecrit_dessin(const TGraphic* dessin, const std::string& chemin) {
  if (!dessin || dessin->Empty()) throw EInvalidGraphic("empty drawing");
  TBitmap bitmap;
  bitmap.Assign(dessin);
  bitmap.SetTransparent(false);
  if (nature_image(chemin) == NatureImage::Jpeg) {
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SaveToFile(chemin);
  } else {
    bitmap.SaveToFile(chemin);
  }
}

}  // namespace

bool TForm1::etape_sauvegarde_projet(TObject* Sender) {
  if (retouche_en_attente) image_modifiee = 1;
  if (!image_modifiee) return true;
  const bool commande = Sender && (Sender == Sauver1 || Sender == Sauver2);
  bool quitte = true;
  if (!commande && message_langue(textes_projets::question_sauvegarde, titre_message,
                                  MB_YESNO | MB_ICONQUESTION) == IDNO) {
    image_modifiee = 0;
    retouche_en_attente = 0;
  } else {
    quitte = sauve_dessin(Sender, false);
  }
  actualise_liste_ftp(*this, Sender);
  return quitte;
}

void TForm1::Sauver1Click(TObject* Sender) { etape_sauvegarde_projet(Sender); }

void TForm1::SauverSous1Click(TObject* Sender) {
  if (mode_loupe == 1 || mode_zoom == 1) SpeedButton140Click(Sender);
  if (retouche_en_attente) image_modifiee = 1;
  if (sauve_dessin(Sender, true)) actualise_liste_ftp(*this, Sender);
}

std::string TForm1::demande_nom_dessin(const std::string& propose) {
  SavePictureDialog1->SetInitialDir(dossier_rappel());
  SavePictureDialog1->SetFileName(propose);
  if (!SavePictureDialog1->Execute()) return {};
  std::string chemin = SavePictureDialog1->FileName();
  if (chemin.empty()) return {};
  if (nature_image(chemin) == NatureImage::Aucune) {
    const int filtre = SavePictureDialog1->FilterIndex();
    chemin += (filtre == 2 || filtre == 3) ? ".jpg" : ".bmp";
  }
  return chemin_projet(chemin);
}

bool TForm1::sauve_dessin(TObject* Sender, bool demander_nom) {
  const std::string actuel = projet_courant.empty() ? std::string() : chemin_projet(projet_courant);
  std::string cible = actuel;
  // A name that is not the drawing's own file is only proposed.
  if (demander_nom || cible.empty() || cible != fichier_du_dessin ||
      nature_image(cible) == NatureImage::Aucune) {
    cible = demande_nom_dessin(actuel);
    if (cible.empty()) return false;  // no name: the drawing stays changed
  }
  if (axes_affiches == 1) trace_axes_page(Sender);
  valide_superpositions(Sender);
  // After the commit the whole drawing is image_travail, when it has the
  // drawing's size; otherwise (a new page, a picture fitted to the page) the
  // view holds the drawing whole.
  const TImage* dessin = Image1;
  if (image_travail && format_dessin != 1 && image_travail->Picture()->Width() == largeur_dessin &&
      image_travail->Picture()->Height() == hauteur_dessin)
    dessin = image_travail;
  try {
    ecrit_dessin(dessin->Picture()->Graphic(), cible);
  } catch (const std::exception&) {
    Application->MessageBox(choisit(textes_projets::echec_sauvegarde, langue_interface) + cible,
                            choisit(titre_message, langue_interface), MB_OK | MB_ICONWARNING);
    return false;
  }
  image_modifiee = 0;
  retouche_en_attente = 0;
  fichier_du_dessin = cible;
  if (cible != actuel) {
    projet_courant = cible;
    SetCaption(projet_courant);
    if (recents) recents->ajoute(cible);
  }
  return true;
}

}  // namespace ostrel
