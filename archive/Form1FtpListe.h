#pragma once
// Reading the lines of an FTP LIST reply, and the FTP page's last-server file.
#include <string>

namespace ostrel {

class TForm1;
// Makes the page's FTP client IdFTP1 (port 21, binary; active on a clear session, passive
// under TLS), owned by the window.
void cree_client_ftp(TForm1& f);

// Held by a handler of the FTP page while it talks to the server: the other
// entry points return at once meanwhile.
struct CommandeFtp {
  explicit CommandeFtp(TForm1& f);
  ~CommandeFtp();
  CommandeFtp(const CommandeFtp&) = delete;
  CommandeFtp& operator=(const CommandeFtp&) = delete;
  TForm1& f_;
};

// The entry name of one LIST line (Unix or DOS style) and whether it is a
// folder. Unix lines may have numeric owners and groups, a missing group,
// names with blanks and links ("name -> target" gives "name"). A line that is
// no entry ("total 12", a blank line) or whose name is unusable (empty, ".",
// "..", holding '/', '\', NUL, CR or LF) gives "".
std::string ftp_analyse_ligne_liste(const std::string& ligne, bool& dossier);

// The picture of a listing line (1 to 18) by its last characters; 18 for a folder.
int ftp_image_ligne(const std::string& ligne, bool dossier);

// Writes `hote` under `cle` in section [Server] of FtpHost.ini in the program
// folder, through a temporary file renamed over the old one.
bool ftp_memorise_serveur(const std::string& hote, const std::string& cle);

}  // namespace ostrel
