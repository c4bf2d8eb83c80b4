#pragma once
// The three-language messages of the workstation panes and of the received-mail import.
#include "family/Langues.h"

namespace ostrel {

namespace textes_postes {

// Folder panel and file delete of the panes.
extern const Texte3 renommer_classeur, renommer_installation, renommer_windows;
extern const Texte3 nom_vide, nom_trop_court, nom_compose, dossier_existe, dossier_cree;
extern const char* const creation_echouee;
extern const Texte3 supprimer_installation, supprimer_windows, question_suppression;
extern const Texte3 titre_fichier, titre_nombre_fichiers;
// Rename of a workstation folder.
extern const Texte3 support_inaccessible, renommer_velmora, renommer_velmora_ouvert;
extern const Texte3 renommage_existe_ftp, renommage_existe_archive;
extern const char* const renommage_reussi;
extern const char* const renommage_echoue;
// Information labels.
extern const Texte3 fichiers_selectionnes_debut, fichiers_selectionnes_pluriel, fichiers_selectionnes_singulier;

// Received-mail import.
extern const Texte3 methode;
extern const Texte3 rien_a_importer;
extern const Texte3 import_termine;
extern const Texte3 fichier_existe;
extern const Texte3 dossier_reception_indisponible;
// Followed by the archive's name, then the entries, one a line.
extern const Texte3 archive_gardee_debut, archive_gardee_entrees;
extern const Texte3 copie_refusee;

}  // namespace textes_postes

}  // namespace ostrel
