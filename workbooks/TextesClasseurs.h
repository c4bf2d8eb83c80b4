#pragma once
// The three-language messages and captions of the workbook slice.
#include <string>

#include "family/Langues.h"

namespace ostrel {

namespace textes_classeurs {

// Workbook names (creation and rename).
extern const Texte3 nom_vide;
extern const Texte3 nom_reserve;
extern const Texte3 nom_trop_court;
extern const Texte3 creation_tiret, creation_point, creation_souligne, renommage_tiret_espace;
extern const Texte3 nom_separateur;
extern const Texte3 creation_existe;
extern const Texte3 dossier_non_cree;
extern const Texte3 renommage_existe;
extern const Texte3 renommage_reussi;
extern const char* const action_echouee;
extern const Texte3 aucun_classeur_selectionne;

// Deletes.
extern const Texte3 titre_classeur, question_suppression_classeur, classeur_supprime;
extern const Texte3 poubelle_indisponible;
extern const Texte3 refus_dans_classeur, refus_installation, refus_installation_article,
    refus_windows, refus_systeme;
extern const Texte3 titre_dossier_question, question_suppression_dossier, dossier_supprime;
extern const char* const titre_dossier_refus;

// Years.
extern const Texte3 annee_posterieure;
extern const Texte3 annee_non_trouvee;
extern const Texte3 annee_creee;
extern const Texte3 annee_non_creee;

// Listings stopped at their table's size: before and after the number of names kept.
extern const Texte3 liste_limitee_debut, liste_limitee_fin;

// Content browser.
extern const Texte3 limite_photos_debut, limite_photos_fin;
extern const Texte3 videos_trouvees, aucune_video, photos_trouvees, aucune_photo, fichiers_trouves,
    aucun_fichier, fichier_trouve;
extern const Texte3 titre_fichier, question_fichier, titre_video, question_video, titre_photo,
    question_photo;

// Quarter turns.
extern const Texte3 aucune_photo_droite, aucune_photo_gauche;
extern const Texte3 question_tour_droite, question_tour_gauche;
extern const Texte3 tour_impossible;

// Videos and documents.
extern const Texte3 format_mov;
extern const char* const echec_copie_video;
extern const Texte3 aucun_programme;
extern const Texte3 dossier_provisoire_indisponible;
extern const Texte3 programme_non_demarre;
extern const Texte3 mode_standard, mode_mannequin;

// Dropped files.
extern const Texte3 question_import_depose;
extern const Texte3 question_mise_a_jour;
extern const Texte3 copies_echouees_debut, copies_echouees_fin;
extern const Texte3 fichiers_ignores_debut, fichiers_ignores_fin;
// Followed by the folders' names, one a line.
extern const Texte3 dossiers_non_copies;

// Recent projects: followed by the path.
extern const Texte3 projet_disparu;

// Memory alert.
extern const Texte3 alerte_memoire_texte;

}  // namespace textes_classeurs

// The text of the interface language.
std::string en_langue(const Texte3& t);
// A message title of the interface language, naming the build as its titles do.
std::string titre_en_langue(const Texte3& titre);

}  // namespace ostrel
