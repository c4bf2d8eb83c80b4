#pragma once
// The messages of the earlier collection build's own handlers: collection
// wording, and titles that name BRISANE (or its maker) as this build spells them.
#include "family/Langues.h"

namespace ostrel::textes_brisane15 {

// Creating a collection, with the title of each refusal.
extern const Texte3 nom_vide, nom_reserve, nom_trop_court, caracteres_interdits, nom_separateur, nom_existe,
    dossier_non_cree, collections_creees;
extern const Texte3 titre_information, titre_information_di, titre_information_notizia, titre_message;
extern const char* const prefixe_collection;  // "Collection-> " before the name, as a title

// Choosing a year.
extern const Texte3 titre_annee_posterieure, titre_velmora;

// The recipient list.
extern const Texte3 question_vider_destinataires;

// The archive tab.
extern const Texte3 format_sans_lecteur, titre_format_sans_lecteur, archivage_reussi;

// The collection limit and the restoration of the last close's settings.
extern const Texte3 limite_fichiers;
extern const Texte3 titre_limite;
extern const Texte3 question_restauration;
extern const Texte3 titre_restauration;

}  // namespace ostrel::textes_brisane15
