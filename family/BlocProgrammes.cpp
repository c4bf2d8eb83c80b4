/*
 * Turns a command-line slot number into its byte offset, throwing std::out_of_range outside 0..10.
 */
#include "family/BlocProgrammes.h"

#include <stdexcept>

namespace ostrel {

std::size_t BlocProgrammes::offset_ligne(int k) {
  if (k < 0 || k >= NombreLignes) throw std::out_of_range("prog.inf slot");
  return LargeurLigne * static_cast<std::size_t>(k);
}

}  // namespace ostrel
