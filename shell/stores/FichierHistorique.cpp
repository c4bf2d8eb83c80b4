#include "shell/stores/FichierHistorique.h"

#include <array>
#include <string>

#include "family/CheminsRefuses.h"
#include "family/HistoriqueEnvois.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "historique.inf";
constexpr int DernierSlotStocke = 99;  // slot 0 stays empty
constexpr auto& Tables = HistoriqueEnvois::Tables;
}  // namespace

void lecture_historique() {
  if (!historique_envois.lit_et_complete(NomFichier)) return;
  for (int i = 0; i < HistoriqueEnvois::EntreesUtilisees; ++i) {
    if (historique_envois.champ(HistoriqueEnvois::Destinataires, i).empty()) continue;
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      liste_historique.table(k)[i] = historique_envois.champ(Tables[k], i);
    for (int j = 0; j < HistoriqueEnvois::PiecesParEntree; ++j)
      liste_historique.pieces_envoi[i][j] = historique_envois.piece(i, j);
  }
  liste_historique.nombre_envois = historique_envois.nombre_envois();
}

void sauvegarde_historique() {
  for (int i = 0; i < HistoriqueEnvois::EntreesUtilisees; ++i) historique_envois.vide_entree(i);

  // Pack the entries with a recipient into slots 1..99, in working order.
  // The last-entry index then becomes the number of stored entries at or before
  // the working entry it named: a stored entry keeps being named, an emptied one
  // gives the nearest stored entry before it (0 when none), an index past the
  // list the last stored slot.
  const std::int32_t index = liste_historique.nombre_envois;
  std::int32_t nouvel_index = 0;
  int n = 0;
  CheminsRefuses refuses;
  for (int i = 0; i < ListeHistorique::NombreEntrees && n < DernierSlotStocke; ++i) {
    if (liste_historique.destinataires_envoi[i].empty()) continue;
    ++n;
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      historique_envois.set_champ(Tables[k], n, liste_historique.table(k)[i]);
    for (int j = 0; j < ListeHistorique::NombrePieces; ++j)
      refuses.note(historique_envois.set_piece(n, j, liste_historique.pieces_envoi[i][j]),
                   liste_historique.pieces_envoi[i][j]);
    if (i <= index) nouvel_index = n;
  }
  historique_envois.set_nombre_envois(nouvel_index);
  historique_envois.ecrit(NomFichier);
  refuses.signale(NomFichier);
}

}  // namespace ostrel
