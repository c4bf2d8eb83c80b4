#pragma once
// The three-language messages and texts of the archive page.
#include <string>

#include "family/Langues.h"

namespace ostrel::textes_archives {

// The text of the interface language, as a string.
std::string en_langue(const Texte3& t);

// Year refresh, opening, content.
extern const Texte3 information, titre_message_annee, annee_non_trouvee, annee_posterieure,
    aucune_archive, archive_vide, suffixe_archives, liste_archives_limitee;
extern const Texte3 fichiers_selectionnes, fichier_selectionne;
// Followed by the entries the kit refused, one a line.
extern const Texte3 entrees_non_deballees;

// Archiving.
extern const Texte3 aucun_fichier_coche, archive_existe, archivage_reussi,
    archivage_echoue, aucune_selection_poste, caracteres_interdits, nom_archive_invalide;
extern const Texte3 archivage_arrete;
// Editing.
extern const Texte3 question_remplacer, question_reconstruire, reconstruction_reussie, reconstruction_echouee;
// Unpacking.
extern const Texte3 question_desarchiver, question_desarchiver_autre, question_deja_desarchive,
    classeur_desarchive, question_conserver_poste, titre_fichier_poste, fichiers_desarchives,
    nom_classeur_invalide, dossier_classeur_impossible;
// Archive files.
extern const Texte3 question_supprimer, nom_vide, nom_sans_extension, question_conserver,
    racine_refusee, copie_echouee, copie_sur_soi;
extern const char* const renommage_reussi;
extern const char* const renommage_echoue;
// External backup.
extern const Texte3 aide_lecteurs, dossier_nom_vide, dossier_existe, dossier_cree,
    support_inaccessible, dossier_installation_refuse, dossier_installation_refuse2, nom_dossier_existe7,
    nom_dossier_existe10, nom_dossier_existe17, nom_dossier_invalide;
extern const char* const dossier_non_cree;

// TForm5.
extern const Texte3 f5_titre, f5_archive, f5_classeur, f5_nombre, f5_volume, f5_temps, f5_creer,
    f5_creer_aide, f5_annuler, f5_annuler_aide;

}  // namespace ostrel::textes_archives
