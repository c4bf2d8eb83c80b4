#pragma once
// The main window empties its scratch folders against its own program folder.
#include <string>

#include "family/VidageDossier.h"
#include "shell/Globales.h"

namespace ostrel {

inline bool prepare_dossier_vide(const std::string& dossier) {
  return prepare_dossier_vide(dossier, dossier_installation);
}

}  // namespace ostrel
