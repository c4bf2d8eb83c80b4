// Until the documents, FTP and archive slices land: no Outlook request is ever
// made, the FTP client is never connected, and the rebuild offer does nothing.
#include "shell/Form1Attentes.h"

namespace ostrel {

std::int32_t demande_panneau_outlook = 0;
std::int32_t selection_locale_ftp = 0;
std::int32_t selection_distante_ftp = 0;

void affiche_panneau_import_outlook(TForm1&) { demande_panneau_outlook = 0; }
bool ftp_connecte(TForm1&) { return false; }
bool ftp_analyse_ligne_liste(TForm1&, const std::string&) { return true; }
void reconstruit_archive_modifiee(TForm1&) {}

}  // namespace ostrel
