#include "family/FournisseursSmtp.h"

#include <cstdlib>

namespace ostrel {

const char* const noms_fournisseurs[NombreFournisseurs] = {
    "wanadoo", "CompuServe", "worlnet", "YAHOO", "SFR", "ORANGE", "Numéricable", "NOOS",
    "LA POSTE", "HOTMAIL", "GMAIL", "FREE", "DARTY BOX", "Bouygues Télécom", "AOL", "9 TELECOM"};

namespace {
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
  return v && *v ? v : serveurs[k];
}

}  // namespace ostrel
