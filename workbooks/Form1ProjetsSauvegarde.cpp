// The save step of the drawing: when the drawing changed, the user says
// whether it is saved; saving writes the whole drawing over its project file
// (in the file's own format) or under a name asked for. A photo of the
// workbook, or a larger picture, is replaced only when the user chooses it.
#include <initializer_list>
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

// `texte` with %1, %2, ... replaced by `valeurs` in order.
std::string avec_valeurs(std::string texte, std::initializer_list<std::string> valeurs) {
  int n = 1;
  for (const std::string& v : valeurs) {
    const std::string marque = "%" + std::to_string(n++);
    if (const auto i = texte.find(marque); i != std::string::npos) texte.replace(i, marque.size(), v);
  }
  return texte;
}

// A free name beside `chemin` for the drawing made from it: "<name> dessin.jpg",
// then "<name> dessin 2.jpg", ...
std::string nom_dessin_voisin(const std::string& chemin) {
  const auto barre = chemin.find_last_of('/');
  auto point = chemin.find_last_of('.');
  if (point == std::string::npos || (barre != std::string::npos && point < barre)) point = chemin.size();
  const std::string base = chemin.substr(0, point) + choisit(textes_projets::suffixe_dessin, langue_interface);
  const std::string extension = chemin.substr(point);
  std::string nom = base + extension;
  for (int i = 2; win32::FileExists(nom) && i < 1000; ++i) nom = base + " " + std::to_string(i) + extension;
  return nom;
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
    return avec_valeurs(choisit(textes_projets::question_remplacer, langue_interface), {nom});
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

const TImage* TForm1::dessin_a_ecrire() const {
  // After the commit the whole drawing is image_travail, when it has the
  // drawing's size (what is pending is laid there).
  if (image_travail && format_dessin != 1 && image_travail->Picture()->Width() == largeur_dessin &&
      image_travail->Picture()->Height() == hauteur_dessin)
    return image_travail;
  // A new page, a picture fitted to the page: the view holds the drawing whole.
  return Image1;
}

bool TForm1::confirme_remplacement(const TImage* image, std::string& cible) {
  const TGraphic* dessin = image->Picture()->Graphic();
  int largeur = 0, hauteur = 0;
  if (!dessin || !win32::FileExists(cible) || !ReadPictureFileSize(cible, largeur, hauteur)) return true;
  const long long avant = static_cast<long long>(largeur) * hauteur,
                  apres = static_cast<long long>(dessin->Width()) * dessin->Height();
  if (!dessin_photo && avant <= apres) return true;
  const std::string texte =
      avec_valeurs(choisit(textes_projets::question_remplacer_photo, langue_interface),
                   {cible, std::to_string(largeur), std::to_string(hauteur), std::to_string(dessin->Width()),
                    std::to_string(dessin->Height())});
  switch (message_langue(texte, titre_message, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      return true;
    case IDNO:
      cible = demande_nom_dessin(nom_dessin_voisin(cible));
      return !cible.empty();
    default:
      return false;
  }
}

bool TForm1::sauve_dessin(TObject* Sender, bool demander_nom) {
  // The drawing's own file; another name (what projet_courant may name, a new
  // drawing's) is only proposed through the dialog.
  const std::string propre = fichier_du_dessin;
  std::string cible = propre;
  const bool en_place = !(demander_nom || cible.empty() || nature_image(cible) == NatureImage::Aucune);
  if (!en_place) {
    cible = demande_nom_dessin(propre);
    if (cible.empty()) return false;  // no name: the drawing stays changed
  }
  if (axes_affiches == 1) trace_axes_page(Sender);
  // A view that holds the drawing whole is what the user sees, beyond the part
  // the commit copies back: the drawing written starts from all of it.
  const TGraphic* vue = Image1->Picture()->Graphic();
  if (vue && image_travail && format_dessin != 1 && mode_zoom == 0 && vue->Width() == largeur_dessin &&
      vue->Height() == hauteur_dessin)
    prend(image_travail, Image1);
  valide_superpositions(Sender);
  const TImage* dessin = dessin_a_ecrire();
  if (en_place && !confirme_remplacement(dessin, cible)) return false;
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
  dessin_photo = false;
  if (projet_courant.empty() || cible != chemin_projet(projet_courant)) {
    projet_courant = cible;
    SetCaption(projet_courant);
    if (recents) recents->ajoute(cible);
  }
  return true;
}

}  // namespace ostrel
