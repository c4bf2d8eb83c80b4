/*
 * Copies the history between its fixed-size record and the working list, entry for entry.
 * lit_liste must succeed before ecrit_liste will write, which keeps an unreadable file from being
 * replaced by an empty history.
 */
#include "family/HistoriqueEnvoisEdition.h"

namespace ostrel {

bool HistoriqueEnvoisEdition::lit_liste(const std::string& chemin, ListeHistorique& liste) {
  remet_a_zero();
  // A file that was just created counts as read.
  lu_ = lit(chemin) != win32::StoreRead::Failed;
  if (!lu_) return false;
  for (int i = 0; i < NombreEntrees; ++i) {
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k) liste.table(k)[i] = champ(Tables[k], i);
    for (int j = 0; j < PiecesParEntree; ++j) liste.pieces_envoi[i][j] = piece(i, j);
  }
  liste.nombre_envois = index();
  return true;
}

bool HistoriqueEnvoisEdition::ecrit_liste(const std::string& chemin, const ListeHistorique& liste,
                                         CheminsRefuses& refuses) {
  if (!lu_) return false;
  for (int i = 0; i < NombreEntrees; ++i) {
    // Empty and refused attachment names are not written below, so without this their slots would
    // keep the names from the last read.
    vide_entree(i);
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k) set_champ(Tables[k], i, liste.table(k)[i]);
    for (int j = 0; j < PiecesParEntree; ++j) {
      const std::string& nom = liste.pieces_envoi[i][j];
      if (!nom.empty()) refuses.note(set_piece(i, j, nom), nom);
    }
  }
  set_index(liste.nombre_envois);
  return ecrit(chemin);
}

void HistoriqueEnvoisEdition::efface_envois(ListeHistorique& liste) {
  for (int i = 0; i < ListeHistorique::NombreEntrees; ++i) {
    // The sender's address survives the clean-up.
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      if (Tables[k] != Expediteurs) liste.table(k)[i].clear();
    for (auto& p : liste.pieces_envoi[i]) p.clear();
  }
}

}  // namespace ostrel
