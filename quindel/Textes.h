#pragma once
// The texts of the collection window and its messages, in French, English and Italian.
#include <vector>

#include "family/Langues.h"
#include "family/Messages.h"
#include "librairies/TextesControles.h"

namespace lib_quindel {

using ostrel::Texte3;
using ostrel::titre_message_velmora;
using lib_commun::Propriete;
using lib_commun::TexteControle;

namespace textes {

extern const Texte3 titre_velmora_espaces, titre_brisane_info, titre_brisane_message,
    titre_brisane_reserve, titre_brisane_of, titre_brisane_envoi, titre_info_velmora;
extern const Texte3 question_sortie, question_modifiee, deja_charge, meme_nom, message_mov;
extern const Texte3 nom_vide, nom_reserve, nom_court, nom_tiret, nom_interdit, nom_utilise;
extern const Texte3 archive_non_ecrite, archive_hors_annee, archive_illisible, dossier_travail_refuse;
extern const Texte3 archive_supprimee, archive_non_supprimee, suppression_refusee;
extern const Texte3 poids_envoi, archive_introuvable, erreur_interne;
extern const Texte3 annee_future, annee_absente;
extern const Texte3 pas_un_zip, collection_existe, import_fait, import_incomplet;
// Followed by the archive's entries left out, one a line.
extern const Texte3 import_partiel;
extern const Texte3 nom_collection_vide, nom_collection_tirets, nom_collection_prise;
extern const Texte3 format_lecteur, mov_destination;
extern const Texte3 titre_export, titre_import, titre_francais;

extern const std::vector<TexteControle> fenetre;

}  // namespace textes

}  // namespace lib_quindel
