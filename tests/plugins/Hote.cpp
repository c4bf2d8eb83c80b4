/*
 * Loads a library into the test's own process with dlopen and runs its exports by name from the
 * folder given, which stays current after the call.
 */
#include "tests/plugins/Hote.h"

#include <dlfcn.h>
#include <unistd.h>

Hote::Hote(const std::string& bibliotheque) {
  const std::string chemin = DossierBibliotheques() + "/" + bibliotheque;
  module_ = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) erreur_ = ::dlerror();
}

Hote::~Hote() {
  if (module_) ::dlclose(module_);
}

void* Hote::Export(const std::string& nom) const {
  return module_ ? ::dlsym(module_, nom.c_str()) : nullptr;
}

bool Hote::Appelle(const std::string& nom, const std::string& dossier) {
  auto* f = reinterpret_cast<void (*)()>(Export(nom));
  // Looked up first, so a missing export leaves the current folder alone.
  if (!f) return false;
  if (!dossier.empty() && ::chdir(dossier.c_str()) != 0) return false;
  f();
  return true;
}

std::string DossierBibliotheques() { return OSTREL_PLUGIN_DIR; }
