#pragma once
// The SMTP provider presets shared by the mail tab's connection panel and the
// large-volume window's twin: display name, host, port and login per row.
#include <string>

#include "platform/net/IdSMTP.h"

namespace ostrel {

struct PresetSmtp {
  const char* nom;
  const char* hote;  // nullptr: the blank row, which changes nothing
  int port;
  bool login;  // AUTH LOGIN
};

constexpr int NombrePresetsSmtp = 14;
// Rows 0-1 share one host, row 10 uses row 4's host; row 13 is blank.
extern const PresetSmtp presets_smtp[NombrePresetsSmtp];

// The row `i` when it sets a server (rows 0-12), else nullptr.
const PresetSmtp* preset_smtp(int i);

// A server on this machine: its login may go without TLS (test and own servers).
bool boucle_locale(const std::string& hote);

// "Mémoriser" of either panel: the password kept (the settings writer stores it
// protected) or forgotten.
void retient_mot_de_passe_smtp(bool coche, const std::string& mot_de_passe);

// Connects either panel's client; false after the message in the user's language
// (a refused login has its own).
bool connecte_smtp(TIdSMTP& smtp, const std::string& hote, int port, const std::string& utilisateur,
                   const std::string& mot_de_passe, bool login);

}  // namespace ostrel
