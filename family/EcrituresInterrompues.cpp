/*
 * Runs four sweeps one after another, each over its own folder and with its own depth, and adds
 * their counts into one total.
 */
#include "family/EcrituresInterrompues.h"

#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"

namespace ostrel {

namespace {
// Images\<year>\<workbook>\old and the archive folders lie within these depths.
constexpr int ProfondeurProgramme = 5;
constexpr int ProfondeurAutres = 4;
}  // namespace

int nettoie_ecritures_interrompues(const std::string& dossier_programme) {
  int retires = win32::RemoveInterruptedWrites(dossier_programme, ProfondeurProgramme);
  // Depth 0 here, unlike the 5 and 4 given to the other folders.
  retires += win32::RemoveInterruptedWrites(win32::ConfigFolder(), 0);
  retires += win32::RemoveInterruptedWrites(win32::ScratchFolder(), ProfondeurAutres);
  retires += win32::RemoveInterruptedWrites(win32::DrivesFolder(), ProfondeurAutres);
  return retires;
}

}  // namespace ostrel
