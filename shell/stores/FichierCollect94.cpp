/*
 * Connects the record held in bloc_collect94 with the main window's variables. Each operation
 * gathers those variables into one MemoireCollect94 and passes it, with the configuration folder,
 * to the record, which does the reading or writing.
 */
#include "shell/stores/FichierCollect94.h"

#include "family/CheminsRefuses.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"

namespace ostrel {

EtatCollect94 etat_collect94;

namespace {

// Reading and saving share this one bundle, so both cover the same variables. The initialiser is
// positional: its order must follow the members of MemoireCollect94.
MemoireCollect94 memoire() {
  return {langue_interface,         projets_recents, historique_destinataires, emetteur_memorise,
          acces_par_menu, TablesFtp{serveurs_ftp, utilisateurs_ftp, mots_de_passe_ftp}};
}

void lit(bool ancien) {
  const std::string dossier = win32::ConfigFolder();
  MemoireCollect94 m = memoire();
  const win32::StoreRead lu =
      ancien ? bloc_collect94.lecture_ancien(dossier, m) : bloc_collect94.lecture(dossier, m);
  if (lu != win32::StoreRead::Failed) return;
  // The path is worked out again only for the warning, and must name the same file that was tried
  // above.
  const std::string fichier = ancien ? BlocCollect94::chemin_ancien(dossier) : BlocCollect94::chemin(dossier);
  message_langue(texte_collect94_illisible(fichier, langue_interface), titre_message, MB_OK | MB_ICONWARNING);
}

}  // namespace

void lecture_collect94() { lit(false); }
void lecture_collect94_ancien() { lit(true); }

void sauvegarde_collect94() {
  CheminsRefuses refuses;
  bloc_collect94.sauvegarde(win32::ConfigFolder(), memoire(), refuses);
  refuses.signale(BlocCollect94::NomFichier);
}

void fermeture_collect94() {
  CheminsRefuses refuses;
  bloc_collect94.sauvegarde_fermeture(win32::ConfigFolder(), memoire(), refuses);
  refuses.signale(BlocCollect94::NomFichier);
}

}  // namespace ostrel
