#pragma once
// The FTP component's reasons of failure as short texts in the three languages.
#include <string>

#include "family/Langues.h"
#include "platform/net/IdFTP.h"

namespace ostrel {

const Texte3& texte_raison_ftp(net::RaisonFtp raison);

// The reason in `langue`, then the technical detail (the server's answer or
// the client's text) on a line of its own.
std::string explique_erreur_ftp(const net::EIdFTP& e, std::int32_t langue);

// A failed connection the login message ("Nom du serveur, Nom utilisateur ou
// Mot de passe incorrect") tells truly; the others get their own reason.
bool echec_dit_par_login(net::RaisonFtp raison);

}  // namespace ostrel
