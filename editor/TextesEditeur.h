#pragma once
// The picture editor's messages in the three languages.
#include "family/Langues.h"

namespace ostrel {

// Clipboard without a picture.
extern const Texte3 texte_presse_papier_vide;
// Clipboard picture larger than the page: the question whether to reduce it (and
// its Spanish text for language 3).
extern const Texte3 texte_presse_papier_trop_grand;
extern const char* const texte_presse_papier_trop_grand_es;
extern const char* const titre_presse_papier_trop_grand_es;
// Clipboard picture larger than the program takes at all: refused.
extern const Texte3 texte_presse_papier_refuse;
// Clipboard without a picture after a scan.
extern const Texte3 texte_presse_papier_apres_scan;
// A picture file over the size limit: the first part, the limit, the second part.
extern const Texte3 texte_image_trop_grande;
extern const Texte3 texte_image_trop_grande_fin;
// Fitting to the page.
extern const Texte3 texte_aucune_photo;
extern const Texte3 texte_deja_format_a4;

}  // namespace ostrel

namespace ostrel {

// The title with a blank at either end in the three languages.
// Erase all: the question, and its Spanish text for language 3.
extern const Texte3 texte_effacer_tout;
extern const char* const texte_effacer_tout_es;
extern const char* const titre_effacer_tout_es;
// The magnifier: a drawing too large, a magnifier already open.
extern const Texte3 texte_loupe_format;
extern const Texte3 texte_loupe_deja;
// The colour-depth checks: shades, colour eraser, colour modifier, fill.
extern const Texte3 texte_profondeur_nuances;
extern const Texte3 texte_profondeur_gommage;
extern const Texte3 texte_profondeur_modificateur;
extern const Texte3 texte_profondeur_remplissage;
// The yellow brush's instructions with a project open.
extern const Texte3 texte_pinceau_jaune;
// The background picture: erase the drawing first?
extern const Texte3 texte_effacer_avant_fond;
// Receptions: the scanner's clipboard, the whole clipboard, the scanner program.
extern const Texte3 texte_presse_papier_scan;
extern const Texte3 texte_presse_papier_agrandir;
extern const Texte3 texte_aucun_scanner;
// Printing that cannot start.
extern const Texte3 texte_impression_impossible;

}  // namespace ostrel
