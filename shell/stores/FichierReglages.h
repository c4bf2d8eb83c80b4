#pragma once
// The settings store from and to the main window's working variables.
#include <string>

namespace ostrel {

// "C:\Windows\System32\" + name when that folder exists, else "C:\" + name
// (spelled the Windows way; the store functions map it).
std::string chemin_reglages_systeme();

void lecture_reglages_systeme();
void sauvegarde_reglages_systeme();

// FTP slots 1..15 of the working tables into the settings image (passwords protected).
void range_ftp_dans_reglages();

}  // namespace ostrel
