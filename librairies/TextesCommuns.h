#pragma once
// The messages and titles both libraries' windows show alike, in French,
// English and Italian. Each library's own table names them beside its own.
#include "family/Langues.h"

namespace lib_commun::textes {

using ostrel::Texte3;

extern const Texte3 titre_brisane_info, titre_brisane_message, titre_brisane_reserve, titre_brisane_envoi,
    titre_info_velmora;
extern const Texte3 question_sortie, question_modifiee, deja_charge;
extern const Texte3 nom_reserve, nom_court, nom_utilise;
extern const Texte3 archive_supprimee, suppression_refusee, poids_envoi;
extern const Texte3 annee_future, annee_absente;
extern const Texte3 titre_export;

}  // namespace lib_commun::textes
