#pragma once
// The command line of the mail tool: the one argument names the file to send.
#include <string>

namespace corriv {

enum class ArgumentCorriv {
  Fichier,     // `chemin` is the file to send
  NonReconnu,  // not a .zip, .bmp or .jpg name, climbing with "..", or no regular file
  NomRefuse,   // an archive name with a folder in it, or ".."
  TropLong,    // the resolved path does not fit its 259 characters
};

struct ResolutionCorriv {
  ArgumentCorriv genre;
  std::string chemin;
};

// `argument` as the callers pass it: an archive's bare file name (looked up in
// Archives_E/<annee> of the program folder), or the path of a picture or
// archive that is a regular file (relative ones from the program folder,
// without ".."). The extension is compared whole: "zip" for an archive,
// "bmp" or "jpg" in any case for a picture.
ResolutionCorriv resout_commande(const std::string& argument, const std::string& dossier_installation,
                                 int annee);

}  // namespace corriv
