#pragma once
// Stand-ins for what other slices of the main window are building now, so that
// the timers and the page change call them where they belong. Each goes when
// its real one lands under the same name.
#include <cstdint>
#include <string>

namespace ostrel {

class TForm1;

// The request of the Outlook import panel (set by the documents slice).
extern std::int32_t demande_panneau_outlook;
// Clears the request and shows the Outlook import panel.
void affiche_panneau_import_outlook(TForm1& f);
// The numbers of local files and of remote entries selected on the FTP page.
extern std::int32_t selection_locale_ftp;
extern std::int32_t selection_distante_ftp;
// The FTP client IdFTP1 is connected.
bool ftp_connecte(TForm1& f);
// The kind of a line of the remote listing: true for a folder.
bool ftp_analyse_ligne_liste(TForm1& f, const std::string& ligne);
// Offers to rebuild the archive whose unpacked content was changed.
void reconstruit_archive_modifiee(TForm1& f);

}  // namespace ostrel
