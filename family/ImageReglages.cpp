/*
 * Moves the FTP list between the settings record and the working tables, revealing passwords on
 * the way out and protecting them on the way in. Both directions start at slot 1, so index 0 of
 * the working tables is neither filled nor saved.
 */
#include "family/ImageReglages.h"

#include <stdexcept>

#include "family/ChampSecret.h"

namespace ostrel {

std::size_t ImageReglages::offset_ftp(std::size_t table, int k) {
  // Stops a bad slot number from landing in a neighbouring table.
  if (k < 0 || k >= NombreFtp) throw std::out_of_range("FTP slot");
  return table + LargeurTexte * static_cast<std::size_t>(k);
}

void ImageReglages::repand_ftp(const TablesFtp& t) const {
  for (int k = 1; k < NombreFtp; ++k) {
    t.serveurs[k] = serveur_ftp(k);
    t.utilisateurs[k] = utilisateur_ftp(k);
    t.mots_de_passe[k] = mot_de_passe_du_champ(champ_mot_de_passe_ftp(k));
  }
}

void ImageReglages::range_ftp(const TablesFtp& t) {
  set_champ_mot_de_passe_ftp(0, champ_garde_protege(champ_mot_de_passe_ftp(0), LargeurTexte - 1));
  for (int k = 1; k < NombreFtp; ++k) {
    set_serveur_ftp(k, t.serveurs[k]);
    set_utilisateur_ftp(k, t.utilisateurs[k]);
    set_champ_mot_de_passe_ftp(k, champ_protege(champ_mot_de_passe_ftp(k), t.mots_de_passe[k], LargeurTexte - 1));
  }
}

}  // namespace ostrel
