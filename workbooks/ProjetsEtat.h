#pragma once
// Running state of the drawing-project commands.
#include <cstdint>
#include <string>

namespace ostrel {

// The path handed to the project loader.
extern std::string projet_a_charger;
// The mannequin number of the project last loaded, kept for the model filter.
extern std::int32_t modele_en_cours;
// The mannequin picture the loaded project names (empty: none).
extern std::string fichier_mannequin_projet;
// The file the drawing in the view was loaded from or last saved to: the only
// file a save goes over without asking for a name.
extern std::string fichier_du_dessin;
// The photo the quarter turns act on: the last photo the thumbnails drew, or
// the one double-clicked (a name in the listed folder, or a full path).
extern std::string photo_courante;

void reinitialise_etat_projets();

}  // namespace ostrel
