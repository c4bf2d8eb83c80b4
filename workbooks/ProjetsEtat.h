#pragma once
// Running state of the drawing-project commands.
#include <cstdint>
#include <string>

namespace ostrel {

struct EtatProjets {
  // The path handed to the project loader.
  std::string projet_a_charger;
  // The mannequin number of the project last loaded, kept for the model filter.
  std::int32_t modele_en_cours = 0;
  // The mannequin picture the loaded project names (empty: none).
  std::string fichier_mannequin_projet;
  // The file the drawing in the view was loaded from or last saved to: the only
  // file a save goes over without asking for a name.
  std::string fichier_du_dessin;
  // That file is a photo of the workbook, which the editor did not write: a
  // save over it asks first, whatever the sizes.
  bool dessin_photo = false;
  // The photo the quarter turns act on: the last photo the thumbnails drew, or
  // the one double-clicked (a name in the listed folder, or a full path).
  std::string photo_courante;
};
extern EtatProjets etat_projets;

// The project commands use the members under their own names.
inline std::string& projet_a_charger = etat_projets.projet_a_charger;
inline std::int32_t& modele_en_cours = etat_projets.modele_en_cours;
inline std::string& fichier_mannequin_projet = etat_projets.fichier_mannequin_projet;
inline std::string& fichier_du_dessin = etat_projets.fichier_du_dessin;
inline bool& dessin_photo = etat_projets.dessin_photo;
inline std::string& photo_courante = etat_projets.photo_courante;

// The sizes of the pages the editor makes (458 x 430, 470 x 650): a picture of
// another size loaded from a workbook is taken for a photo, not a drawing.
inline bool page_de_l_editeur(int largeur, int hauteur) {
  return (largeur == 470 && hauteur == 650) || (largeur == 458 && hauteur == 430);
}

void reinitialise_etat_projets();

}  // namespace ostrel
