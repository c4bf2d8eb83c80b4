/*
 * Moves recent projects, recipients, sender and dates between the collection.inf image and the
 * working variables. The menu access, tab position and FTP tables travel with them but belong to
 * the settings image, reglages_systeme.
 */
#include "shell/stores/FichierCollection.h"

#include "family/CheminsRefuses.h"
#include "family/ListesCollection.h"
#include "shell/Globales.h"
#include "shell/stores/FichierReglages.h"

namespace ostrel {

namespace {
const char* const NomFichier = "collection.inf";

// The settings image must already be loaded when this runs, since it is only copied from here.
void repand_reglages() {
  acces_par_menu = reglages_systeme.acces_par_menu();
  position_onglets = reglages_systeme.position_onglets();
  reglages_systeme.repand_ftp(TablesFtp{serveurs_ftp, utilisateurs_ftp, mots_de_passe_ftp});
}
}  // namespace

void lecture_collection() {
  // If this fails, the lists in memory keep their values.
  if (listes_collection.lit_et_complete(NomFichier)) {
    // Entries are numbered from 1 and the last stored index is included; slot 0 is left untouched
    // here and when saving.
    for (int k = 1; k <= ListesCollection::DernierRecentStocke; ++k)
      projets_recents[k] = listes_collection.projet_recent(k);
    for (int j = 1; j <= ListesCollection::DernierDestinataireStocke; ++j) {
      adresses_destinataires[j] = listes_collection.adresse(j);
      societes_destinataires[j] = listes_collection.societe(j);
    }
    adresse_emetteur = listes_collection.emetteur();
    date_sauvegarde_destinataires = listes_collection.date_sauvegarde();
    date_restauration_destinataires = listes_collection.date_restauration();
  }
  // The FTP lists come from the settings image whether or not this store opened.
  repand_reglages();
}

void sauvegarde_collection() {
  CheminsRefuses refuses;
  for (int k = 1; k <= ListesCollection::DernierRecentStocke; ++k)
    refuses.note(listes_collection.set_projet_recent(k, projets_recents[k]), projets_recents[k]);
  listes_collection.vide_reserve();
  for (int j = 1; j <= ListesCollection::DernierDestinataireStocke; ++j) {
    listes_collection.set_adresse(j, adresses_destinataires[j]);
    listes_collection.set_societe(j, societes_destinataires[j]);
  }
  listes_collection.set_emetteur(adresse_emetteur);
  listes_collection.set_date_sauvegarde(date_sauvegarde_destinataires);
  listes_collection.set_date_restauration(date_restauration_destinataires);

  // These values go into the settings image, not into collection.inf, mirroring repand_reglages.
  reglages_systeme.set_acces_par_menu(acces_par_menu);
  reglages_systeme.set_position_onglets(position_onglets);
  range_ftp_dans_reglages();

  listes_collection.ecrit(NomFichier);
  // The paths noted in the loop over recent projects are reported after the write, against this
  // file's name.
  refuses.signale(NomFichier);
}

}  // namespace ostrel
