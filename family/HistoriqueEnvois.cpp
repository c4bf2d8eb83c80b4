/*
 * Describes two byte layouts of the sent-mail history and computes every slot position from
 * whichever one the store was built with. The offset functions check their indexes and are the
 * single way to a position, so reading, writing and clearing agree on it.
 */
#include "family/HistoriqueEnvois.h"

#include <stdexcept>

namespace ostrel {

const DispositionHistorique& disposition_historique_principale() {
  // Static, because each store keeps a pointer to its layout. The parts adjoin: 8 + 6 x 67600 =
  // 405608, where the attachments start, and 260 x 67600 more gives the size.
  static const DispositionHistorique d{"historique.inf",
                                       17981608,
                                       {8, 67608, 135208, 202808, 270408, 338008},
                                       {260, 260, 260, 260, 260, 260},
                                       405608,
                                       67600,
                                       false,
                                       {}};
  return d;
}

const DispositionHistorique& disposition_historique_collection() {
  // Here tables hold 100 slots: 100 x 260 = 26000 separates the first ones, 100 x 1000 the last
  // two.
  static const DispositionHistorique d{"historique",
                                       7064008,
                                       {8, 26008, 52008, 78008, 104008, 204008},
                                       {260, 260, 260, 260, 1000, 1000},
                                       304008,
                                       67600,
                                       true,
                                       {},
                                       false};
  return d;
}

std::size_t HistoriqueEnvois::offset(Table t, int i) const {
  if (i < 0 || i >= EntreesUtilisees) throw std::out_of_range("history slot");
  return disposition_->tables[t] + disposition_->largeurs[t] * static_cast<std::size_t>(i);
}

std::size_t HistoriqueEnvois::offset_piece(int i, int j) const {
  if (i < 0 || i >= EntreesUtilisees || j < 0 || j >= PiecesParEntree)
    throw std::out_of_range("history attachment slot");
  return disposition_->pieces + disposition_->pas_pieces * static_cast<std::size_t>(i) +
         LargeurTexte * static_cast<std::size_t>(j);
}

void HistoriqueEnvois::vide_entree(int i) {
  for (Table t : Tables) efface(offset(t, i), disposition_->largeurs[t]);
  // An entry's 260 lines are contiguous, so one erase covers them.
  efface(offset_piece(i, 0), LargeurTexte * PiecesParEntree);
}

}  // namespace ostrel
