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
// The file the drawing in the view was loaded from or last saved to. Other
// commands may point projet_courant elsewhere meanwhile (the thumbnails name
// each photo they draw): a save goes over a file only when it is this one.
extern std::string fichier_du_dessin;

void reinitialise_etat_projets();

}  // namespace ostrel
