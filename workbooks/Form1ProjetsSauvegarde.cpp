// The save step of the drawing: when the drawing changed, the user says
// whether it is saved; saving writes the whole drawing over its project file
// (in the file's own format) or under a name asked for.
#include <string>

#include "editor/EtatEditeur.h"
#include "editor/Editeur.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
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
  const auto remplacer = [](const std::string& nom) {
    std::string texte = choisit(textes_projets::question_remplacer, langue_interface);
    texte.replace(texte.find("%1"), 2, nom);
    return texte;
  };
  SavePictureDialog1->SetOverwritePrompt(choisit(textes_projets::titre_remplacer, langue_interface),
                                         choisit(textes_projets::question_remplacer, langue_interface));
  SavePictureDialog1->SetOptions(SavePictureDialog1->Options() | ofOverwritePrompt);
  SavePictureDialog1->SetInitialDir(dossier_rappel());
  SavePictureDialog1->SetFileName(propose);
  for (;;) {
    if (!SavePictureDialog1->Execute()) return {};
    std::string chemin = SavePictureDialog1->FileName();
    if (chemin.empty()) return {};
    if (nature_image(chemin) != NatureImage::Aucune) return chemin_projet(chemin);
    // The dialog's kinds: 1 JPEG, 2 BMP.
    chemin = chemin_projet(chemin + (SavePictureDialog1->FilterIndex() == 2 ? ".bmp" : ".jpg"));
    // The dialog asked about the name as typed: the name with its extension may be taken.
    const std::string nom = chemin.substr(chemin.find_last_of('/') + 1);
    if (!win32::FileExists(chemin) ||
        message_langue(remplacer(nom), textes_projets::titre_remplacer, MB_YESNO | MB_ICONWARNING) == IDYES)
      return chemin;
    SavePictureDialog1->SetFileName(chemin);
  }
}

bool TForm1::sauve_dessin(TObject* Sender, bool demander_nom) {
  // The drawing's own file; another name (what projet_courant may name, a new
  // drawing's) is only proposed through the dialog.
  const std::string propre = fichier_du_dessin;
  std::string cible = propre;
  if (demander_nom || cible.empty() || nature_image(cible) == NatureImage::Aucune) {
    cible = demande_nom_dessin(propre);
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
    message_langue(choisit(textes_projets::echec_sauvegarde, langue_interface) + cible, titre_message,
                   MB_OK | MB_ICONWARNING);
    return false;
  }
  image_modifiee = 0;
  retouche_en_attente = 0;
  fichier_du_dessin = cible;
  if (projet_courant.empty() || cible != chemin_projet(projet_courant)) {
    projet_courant = cible;
    SetCaption(projet_courant);
    if (recents) recents->ajoute(cible);
  }
  return true;
}

}  // namespace ostrel
