#include "shell/AppelLibrairie.h"

#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "family/CheminsRefuses.h"
#include "shell/stores/FichierDonnees.h"

namespace ostrel {

EntreesLibrairies entrees_librairies;

bool appel_librairie(std::int32_t mode, const std::string& chemin_dessin,
                     const std::function<void(int)>& exportation, std::int32_t argument) {
  win32::SetCurrentDir(dossier_installation);
  // The library may leave its own folder current.
  RetourDossierProgramme retour;
  donnees_echange.set_mode(mode);
  // The library would take the path left in the record for this one: refuse, never cut.
  if (mode == mode_export_dessin && !chemin_dessin.empty() &&
      !donnees_echange.set_chemin(chemin_dessin)) {
    CheminsRefuses refuses;
    refuses.note(false, chemin_dessin);
    refuses.signale("donnees.inf");
    return false;
  }
  sauvegarde_donnees();
  exportation(argument);
  return true;
}

}  // namespace ostrel
