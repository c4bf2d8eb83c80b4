/*
 * Turns slot numbers into byte offsets and throws on a slot outside its table.
 */
#include "family/ListesCollection.h"

#include <stdexcept>

namespace ostrel {

std::size_t ListesCollection::offset_recent(int k) {
  if (k < 1 || k > DernierRecentStocke) throw std::out_of_range("recent project slot");
  // Slots count from 1, so k = 14 gives 260 * 13 = 3380.
  return LargeurTexte * static_cast<std::size_t>(k - 1);
}

std::size_t ListesCollection::offset_table(std::size_t table, int j) {
  if (j < 0 || j > DernierDestinataireStocke) throw std::out_of_range("recipient slot");
  return table + LargeurTexte * static_cast<std::size_t>(j);
}

}  // namespace ostrel
