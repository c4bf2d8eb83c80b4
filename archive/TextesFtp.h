#pragma once
// The messages of the FTP page and of the settings window's server test, in
// French, English and Italian.
#include "family/Langues.h"

namespace ostrel::textes_ftp {

extern const Texte3 champs_requis, login_refuse, aucune_selection,
    dossier_existe, nom_existe, question_suppression, nom_refuse, erreur_ftp, dossier_serveur,
    patienter, connexion_ok, liste_echouee;

}  // namespace ostrel::textes_ftp
