/*
 * Carries the language, menu access, tab position, recent projects and FTP lists from the working
 * variables into the shared reglages_systeme image, then writes that image to the store. Reading
 * brings back the language, menu access and tab position, and a failed read leaves them as they
 * were. Both directions take their path from chemin_reglages_systeme.
 */
#include "shell/stores/FichierReglages.h"

#include "family/CheminsRefuses.h"
#include "family/ReglagesSysteme.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"

namespace ostrel {

std::string chemin_reglages_systeme() {
  const std::string dossier = win32::SystemFolderExists() ? "C:\\Windows\\System32\\" : "C:\\";
  return dossier + nom_reglages_systeme;  // the store layer maps it
}

void lecture_reglages_systeme() {
  if (!reglages_systeme.lit_et_complete(chemin_reglages_systeme())) return;
  langue_interface = reglages_systeme.langue_connue();
  acces_par_menu = reglages_systeme.acces_par_menu();
  position_onglets = reglages_systeme.position_onglets();
}

void range_ftp_dans_reglages() {
  reglages_systeme.range_ftp(TablesFtp{serveurs_ftp, utilisateurs_ftp, mots_de_passe_ftp});
}

void sauvegarde_reglages_systeme() {
  reglages_systeme.set_langue(langue_interface);
  CheminsRefuses refuses;
  // The list is stored shifted by one: copy k takes projets_recents[k + 1], so entry 0 is left out
  // here. The loop stops one short and the last copy is emptied.
  for (int k = 0; k + 1 < ReglagesSysteme::NombreRecents; ++k)
    refuses.note(reglages_systeme.set_copie_recent(k, projets_recents[k + 1]), projets_recents[k + 1]);
  reglages_systeme.set_copie_recent(ReglagesSysteme::NombreRecents - 1, "");
  reglages_systeme.set_acces_par_menu(acces_par_menu);
  reglages_systeme.set_position_onglets(position_onglets);
  range_ftp_dans_reglages();
  reglages_systeme.ecrit(chemin_reglages_systeme());
  refuses.signale(nom_reglages_systeme);
}

}  // namespace ostrel
