#pragma once
// The command line of the mail tool: the one argument names the file to send.
#include <string>

namespace corriv {

enum class ArgumentCorriv {
  Fichier,     // `chemin` is the file to send
  NonReconnu,  // neither an archive name, a picture nor an existing path
  NomRefuse,   // an archive name with a folder in it, or ".."
  TropLong,    // the resolved path does not fit its 259 characters
};

struct ResolutionCorriv {
  ArgumentCorriv genre;
  std::string chemin;
};

// `argument` as the callers pass it: an archive's bare file name (looked up in
// Archives_E/<annee> of the program folder), a picture's path, or the absolute
// path of an existing file, used as it is.
ResolutionCorriv resout_commande(const std::string& argument, const std::string& dossier_installation,
                                 int annee);

}  // namespace corriv
