#pragma once
// Running state of the workbook slice of the main window: the content
// browser's counts, the folder it listed, the selection guard.
#include <cstdint>
#include <string>

namespace ostrel {

// Photos, videos and other documents listed for the selected workbook.
extern std::int32_t nb_photos;
extern std::int32_t nb_videos;
extern std::int32_t nb_autres;
// Pictures listed by the last workbook listing (the project load sets 1).
extern std::int32_t photo_affichee;
// Set while a workbook selection is being handled.
extern std::int32_t selection_classeur_en_cours;
// The Outlook import panel asked for a new workbook.
extern std::int32_t demande_nouveau_classeur;
// The absolute native folder the content browser listed last: the page
// commands, deletes and turns act there and nowhere else.
extern std::string dossier_contenu;
// The video being opened, from the double click to the player's start.
extern std::string video_ouverte;

// The photo limit of the settings (0..4), clamped as a damaged store may hold anything.
int indice_limite_photos();
// Most photos listed: 99, 199, 299, 399 or 499.
int limite_photos_listees();

void reinitialise_etat_classeurs();

}  // namespace ostrel
