#include "family/AdressesSite.h"

#include <cstdlib>

namespace ostrel {

namespace {

std::string reglage(const char* variable, const char* defaut) {
  const char* v = std::getenv(variable);
  return v && *v ? v : defaut;
}

// The maker's addresses are not part of the program's data; these stand for
// them until the settings give the real ones.
constexpr const char* site_aide_defaut = "www.velmora.example";
constexpr const char* site_web_defaut = "https://www.velmora.example";
constexpr const char* mail_defaut = "information@velmora.example";
constexpr const char* page_quicktime_defaut = "https://www.apple.com/quicktime/download/";
constexpr const char* page_vlc_defaut = "https://www.videolan.org/vlc/";

}  // namespace

std::string adresse_site_aide() { return reglage("OSTREL_SITE_AIDE", site_aide_defaut); }
std::string adresse_site_web() { return reglage("OSTREL_SITE_WEB", site_web_defaut); }
std::string adresse_mail_information() {
  return reglage("OSTREL_MAIL_INFORMATION", mail_defaut);
}

std::string adresse_page_quicktime() { return reglage("OSTREL_PAGE_QUICKTIME", page_quicktime_defaut); }
std::string adresse_page_vlc() { return reglage("OSTREL_PAGE_VLC", page_vlc_defaut); }

std::string adresse_page_aide(std::int32_t langue, std::int32_t sujet) {
  const char* ancre = nullptr;
  switch (sujet) {
    case 1: ancre = ""; break;
    case 5: ancre = "#telecharger_classeur"; break;
    case 6: ancre = "#archiver_classeur"; break;
    case 7: ancre = "#creer_classeur"; break;
    case 8: ancre = "#expedier_classeur"; break;
    case 9: ancre = "#expedier_gros_classeur"; break;
    case 10: ancre = "#connexion_mail"; break;
    default: return "";  // 2, 3, 4 and any other number
  }
  std::string base = adresse_site_aide();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + (langue == 0 ? "/help/help_2.htm" : "/help/help_1.htm") + ancre;
}

std::string lien_demande_information() {
  // Blanks are written %20 so that every mail program reads the whole subject and body.
  return "mailto:" + adresse_mail_information() +
         "?subject=Demande%20d'information&body=Votre%20demande%20:";
}

}  // namespace ostrel
