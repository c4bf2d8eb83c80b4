#include "corriv/Fournisseurs.h"

#include <cstdlib>

namespace corriv {

const char* const noms_fournisseurs[NombreFournisseurs] = {
    "wanadoo", "CompuServe", "worlnet", "YAHOO", "SFR", "ORANGE", "Numéricable", "NOOS",
    "LA POSTE", "HOTMAIL", "GMAIL", "FREE", "DARTY BOX", "Bouygues Télécom", "AOL", "9 TELECOM"};

namespace {
const char* const serveurs[NombreFournisseurs] = {
    "smtp.wanadoo.fr", "smtp.compuserve.com", "smtp.worldnet.att.net", "smtp.mail.yahoo.com",
    "smtp.sfr.fr", "smtp.orange.fr", "smtp.numericable.fr", "smtp.noos.fr",
    "smtp.laposte.net", "smtp-mail.outlook.com", "smtp.gmail.com", "smtp.free.fr",
    "smtp.dartybox.com", "smtp.bbox.fr", "smtp.aol.com", "smtp.neuf.fr"};

std::string reglage(const std::string& variable, const char* defaut) {
  const char* v = std::getenv(variable.c_str());
  return v && *v ? v : defaut;
}
}  // namespace

std::string serveur_fournisseur(int k) {
  if (k < 0 || k >= NombreFournisseurs) k = 0;
  return reglage("OSTREL_SMTP_" + std::to_string(k), serveurs[k]);
}

std::string adresse_aide_corriv(int langue, int sujet) {
  std::string base = reglage("OSTREL_SITE_AIDE", "www.velmora.example");
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string page = base + (langue == 0 ? "/help/help_2.htm" : "/help/help_1.htm");
  switch (sujet) {
    case 1: return page;
    case 2: return page + "#importation_dessin";
    case 3: return page + "#exportation_dessin";
    default: return page + "#corriv_introduction";
  }
}

std::string adresse_site_corriv() { return reglage("OSTREL_SITE_WEB", "https://www.velmora.example"); }

}  // namespace corriv
