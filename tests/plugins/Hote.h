#pragma once
// A small host standing in for the design program: it loads a plug-in library
// by its path, makes a folder current, calls an export (no argument, no result)
// and leaves the files for whoever reads them.
#include <string>

class Hote {
 public:
  // `bibliotheque`: the plug-in's file name in the build's library folder ("libdegrades.so").
  explicit Hote(const std::string& bibliotheque);
  ~Hote();
  Hote(const Hote&) = delete;
  Hote& operator=(const Hote&) = delete;

  bool Charge() const { return module_ != nullptr; }
  std::string Erreur() const { return erreur_; }
  // The export by its plain name; nullptr when the library has none.
  void* Export(const std::string& nom) const;
  // Makes `dossier` current, calls the export and returns once its dialog closed.
  bool Appelle(const std::string& nom, const std::string& dossier);

 private:
  void* module_ = nullptr;
  std::string erreur_;
};

// The build's folder of libraries (where the plug-ins and the platform sit).
std::string DossierBibliotheques();
