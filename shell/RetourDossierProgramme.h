#pragma once
// Makes the program folder current again when the scope ends, on every path
// out of it (early returns, exceptions): relative paths elsewhere are taken from it.
#include "platform/win32/Files.h"
#include "shell/Globales.h"

namespace ostrel {

struct RetourDossierProgramme {
  RetourDossierProgramme() = default;
  RetourDossierProgramme(const RetourDossierProgramme&) = delete;
  RetourDossierProgramme& operator=(const RetourDossierProgramme&) = delete;
  ~RetourDossierProgramme() { win32::SetCurrentDir(dossier_installation); }
};

}  // namespace ostrel
