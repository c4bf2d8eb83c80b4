#include "shell/AppelLibrairie.h"

#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "family/CheminsRefuses.h"
#include "shell/stores/FichierDonnees.h"

namespace ostrel {

void appel_librairie(std::int32_t mode, const std::string& chemin_dessin,
                     const std::function<void(int)>& exportation) {
  win32::SetCurrentDir(dossier_installation);
  // The library may leave its own folder current.
  RetourDossierProgramme retour;
  donnees_echange.set_mode(mode);
  // The library would take the path left in the record for this one: refuse, never cut.
  if (mode == mode_export_dessin && !donnees_echange.set_chemin(chemin_dessin)) {
    CheminsRefuses refuses;
    refuses.note(false, chemin_dessin);
    refuses.signale("donnees.inf");
    return;
  }
  sauvegarde_donnees();
  exportation(0);
}

}  // namespace ostrel
