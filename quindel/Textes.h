#pragma once
// The texts of the collection window and its messages, in French, English and Italian.
#include <vector>

#include "family/Langues.h"
#include "family/Messages.h"
#include "librairies/TextesCommuns.h"
#include "librairies/TextesControles.h"

namespace lib_quindel {

using ostrel::Texte3;
using ostrel::titre_message_velmora;
using lib_commun::Propriete;
using lib_commun::TexteControle;

namespace textes {

// The titles and messages shared with Pellago, then Quindel's own.
using namespace lib_commun::textes;

extern const Texte3 titre_velmora_espaces, titre_brisane_of;
extern const Texte3 meme_nom, message_mov;
extern const Texte3 nom_vide, nom_tiret, nom_interdit;
extern const Texte3 archive_non_ecrite, archive_hors_annee, archive_illisible, dossier_travail_refuse;
extern const Texte3 archive_non_supprimee;
extern const Texte3 archive_introuvable, erreur_interne;
extern const Texte3 pas_un_zip, collection_existe, import_fait, import_incomplet;
// Followed by the archive's entries left out, one a line.
extern const Texte3 import_partiel;
extern const Texte3 nom_collection_vide, nom_collection_tirets, nom_collection_prise;
extern const Texte3 format_lecteur, mov_destination;
extern const Texte3 titre_import, titre_francais;

extern const std::vector<TexteControle> fenetre;

}  // namespace textes

}  // namespace lib_quindel
