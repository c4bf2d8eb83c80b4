/*
 * Finds where a recent-project slot starts, counting from byte 292 and throwing outside slots 0 to
 * 14.
 */
#include "family/ReglagesSysteme.h"

#include <stdexcept>

namespace ostrel {

std::size_t ReglagesSysteme::offset_copie_recent(int k) {
  if (k < 0 || k >= NombreRecents) throw std::out_of_range("recent project copy slot");
  return 292 + LargeurTexte * static_cast<std::size_t>(k);
}

}  // namespace ostrel
