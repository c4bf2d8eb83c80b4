#pragma once
// The cut of a large mailing into packages, planned from the entries' own
// compressed sizes, so that each file is compressed once whatever the cut.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrel {

struct EntreePaquet {
  std::uint64_t taille_compressee = 0;  // bytes, as the entry will be stored
  std::size_t longueur_nom = 0;         // bytes of its entry name
};

// The bytes an archive of `entrees` takes: the entries, their local and
// central headers and the end record.
std::uint64_t taille_archive(const std::vector<EntreePaquet>& entrees);

// The packages, each a list of indexes into `entrees`, in order. A package
// closes before the file that would carry it over `limite_octets`; a file that
// is over the limit on its own goes alone. No entries, no package.
std::vector<std::vector<std::size_t>> planifie_paquets(const std::vector<EntreePaquet>& entrees,
                                                       std::uint64_t limite_octets);

}  // namespace ostrel
