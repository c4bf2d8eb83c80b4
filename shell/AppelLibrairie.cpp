#include "shell/AppelLibrairie.h"

#include "platform/win32/Files.h"
#include "shell/Globales.h"

namespace ostrel {

void appel_librairie(std::int32_t mode, const std::string& chemin_dessin,
                     const std::function<void(int)>& exportation) {
  win32::SetCurrentDir(dossier_installation);
  donnees_echange.set_mode(mode);
  if (mode == mode_export_dessin) donnees_echange.set_chemin(chemin_dessin);
  sauvegarde_donnees();
  exportation(0);
  win32::SetCurrentDir(dossier_installation);
}

}  // namespace ostrel
