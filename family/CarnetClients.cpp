/*
 * Holds the record's two field layouts and selects one by edition.
 */
#include "family/CarnetClients.h"

#include <stdexcept>

namespace ostrel {

namespace {
// Values follow the member order of DispositionClients, starting with the record size. The twelve
// 260-byte programs fill 4504 to 7624, and three int32 end the record at 7636.
constexpr DispositionClients Classeur{7636, 3034, 3134, 3684, 3944, 4464, 4468, 4476,
                                      4480, 4492, 4496, 4500, 4504, 7624};
// This layout has no utilisateur_smtp and no limite_photos.
constexpr DispositionClients Collection{7532, DispositionClients::Absent, 3034, 3584, 3844, 4364, 4368,
                                        4376, 4380, 4392, DispositionClients::Absent, 4396, 4400,
                                        7520};
}  // namespace

const DispositionClients& DispositionClients::pour(Edition e) {
  return e == Edition::Collection ? Collection : Classeur;
}

std::size_t CarnetClients::offset_programme(int k) const {
  if (k < 0 || k >= NombreProgrammes) throw std::out_of_range("document-type program slot");
  return disposition().programmes_par_type + LargeurChemin * static_cast<std::size_t>(k);
}

}  // namespace ostrel
