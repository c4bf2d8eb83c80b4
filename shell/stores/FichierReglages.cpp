#include "shell/stores/FichierReglages.h"

#include "family/ChampSecret.h"
#include "family/CheminsRefuses.h"
#include "family/ReglagesSysteme.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Secrets.h"
#include "shell/Globales.h"

namespace ostrel {

std::string chemin_reglages_systeme() {
  const std::string dossier = win32::SystemFolderExists() ? "C:\\Windows\\System32\\" : "C:\\";
  return dossier + nom_reglages_systeme;  // the store layer maps it
}

void lecture_reglages_systeme() {
  if (!reglages_systeme.lit_et_complete(chemin_reglages_systeme())) return;
  const std::int32_t langue = reglages_systeme.langue();
  // A value no language table has would leave every text unset.
  langue_interface = (langue >= 0 && langue <= 2) ? langue : 0;
  acces_par_menu = reglages_systeme.acces_par_menu();
  position_onglets = reglages_systeme.position_onglets();
}

void range_ftp_dans_reglages() {
  // Slot 0 is not a working slot, but an older store may hold its password in
  // clear: it is protected like the others (kept as it is if that fails).
  const std::string champ0 = reglages_systeme.champ_mot_de_passe_ftp(0);
  if (!champ0.empty() && !win32::IsProtectedSecret(champ0)) {
    const std::string protege = champ_protege("", champ0, ReglagesSysteme::LargeurTexte - 1);
    if (!protege.empty()) reglages_systeme.set_champ_mot_de_passe_ftp(0, protege);
  }
  for (int k = 1; k < ReglagesSysteme::NombreFtp; ++k) {
    reglages_systeme.set_serveur_ftp(k, serveurs_ftp[k]);
    reglages_systeme.set_utilisateur_ftp(k, utilisateurs_ftp[k]);
    reglages_systeme.set_champ_mot_de_passe_ftp(
        k, champ_protege(reglages_systeme.champ_mot_de_passe_ftp(k), mots_de_passe_ftp[k],
                         ReglagesSysteme::LargeurTexte - 1));
  }
}

void sauvegarde_reglages_systeme() {
  reglages_systeme.set_langue(langue_interface);
  CheminsRefuses refuses;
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
