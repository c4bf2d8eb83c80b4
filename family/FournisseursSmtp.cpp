/*
 * Maps a preset number to its outgoing server, letting the environment override the built-in
 * table, and splits such a setting into host and port. The string from serveur_fournisseur may
 * carry a port, so it is meant to pass through decoupe_serveur before use.
 */
#include "family/FournisseursSmtp.h"

#include <cstdlib>
#include <string>

namespace ostrel {

const char* const noms_fournisseurs[NombreFournisseurs] = {
    "wanadoo", "CompuServe", "worlnet", "YAHOO", "SFR", "ORANGE", "Numéricable", "NOOS",
    "LA POSTE", "HOTMAIL", "GMAIL", "FREE", "DARTY BOX", "Bouygues Télécom", "AOL", "9 TELECOM"};

namespace {
// Same order as noms_fournisseurs: one index serves both tables.
const char* const serveurs[NombreFournisseurs] = {
    "smtp.wanadoo.fr", "smtp.compuserve.com", "smtp.worldnet.att.net", "smtp.mail.yahoo.com",
    "smtp.sfr.fr", "smtp.orange.fr", "smtp.numericable.fr", "smtp.noos.fr",
    "smtp.laposte.net", "smtp-mail.outlook.com", "smtp.gmail.com", "smtp.free.fr",
    "smtp.dartybox.com", "smtp.bbox.fr", "smtp.aol.com", "smtp.neuf.fr"};
}  // namespace

std::string serveur_fournisseur(int k) {
  if (k < 0 || k >= NombreFournisseurs) k = 0;
  const std::string variable = "OSTREL_SMTP_" + std::to_string(k);
  const char* v = std::getenv(variable.c_str());
  // A variable set but empty counts as unset.
  return v && *v ? v : serveurs[k];
}

AdresseServeur decoupe_serveur(const std::string& serveur, int port_par_defaut) {
  AdresseServeur a{serveur, port_par_defaut};
  const auto deux_points = serveur.rfind(':');
  // One colon only: a bare IPv6 address keeps its colons.
  if (deux_points == std::string::npos || serveur.find(':') != deux_points) return a;
  // stoi throws when no number follows the colon or it overflows; the whole text then stays the
  // host with the default port. "relay:587" splits, "relay:25x" does not, as only 2 of 3
  // characters are read.
  try {
    std::size_t lu = 0;
    const int port = std::stoi(serveur.substr(deux_points + 1), &lu);
    if (lu != serveur.size() - deux_points - 1 || port <= 0 || port > 65535) return a;
    a = {serveur.substr(0, deux_points), port};
  } catch (...) {
  }
  return a;
}

// Compares exact spellings and resolves nothing.
bool serveur_local(const std::string& hote) {
  return hote == "127.0.0.1" || hote == "localhost" || hote == "::1" || hote == "[::1]";
}

}  // namespace ostrel
