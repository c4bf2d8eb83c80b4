#include "family/HistoriqueEnvois.h"

#include <stdexcept>

namespace ostrel {

std::size_t HistoriqueEnvois::offset(Table t, int i) {
  if (i < 0 || i >= SlotsParTable) throw std::out_of_range("history slot");
  return static_cast<std::size_t>(t) + LargeurTexte * static_cast<std::size_t>(i);
}

std::size_t HistoriqueEnvois::offset_piece(int i, int j) {
  if (i < 0 || i >= SlotsParTable || j < 0 || j >= PiecesParEntree)
    throw std::out_of_range("history attachment slot");
  return Pieces + LargeurTexte * (static_cast<std::size_t>(SlotsParTable) * i + j);
}

void HistoriqueEnvois::vide_entree(int i) {
  for (Table t : Tables) efface(offset(t, i), LargeurTexte);
  efface(offset_piece(i, 0), LargeurTexte * PiecesParEntree);
}

}  // namespace ostrel
