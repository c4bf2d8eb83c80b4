/*
 * Adds up what entries cost in a ZIP archive and cuts a list of them, in order, into packages
 * under a byte limit.
 */
#include "mail/PlanPaquets.h"

namespace ostrel {

namespace {

// Local header (30), central header (46), each with the name; the end record (22).
constexpr std::uint64_t kEnTetes = 30 + 46;
constexpr std::uint64_t kFin = 22;

// The name is counted twice, once per header: 1000 bytes with a 10-byte name weigh 1000 + 76 + 20
// = 1096.
std::uint64_t poids(const EntreePaquet& e) { return e.taille_compressee + kEnTetes + 2 * e.longueur_nom; }

}  // namespace

std::uint64_t taille_archive(const std::vector<EntreePaquet>& entrees) {
  std::uint64_t total = kFin;
  for (const auto& e : entrees) total += poids(e);
  return total;
}

std::vector<std::vector<std::size_t>> planifie_paquets(const std::vector<EntreePaquet>& entrees,
                                                       std::uint64_t limite_octets) {
  std::vector<std::vector<std::size_t>> paquets;
  std::uint64_t courant = 0;
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const std::uint64_t p = poids(entrees[i]);
    // The empty test opens the first package, so back() below has a target.
    if (paquets.empty() || kFin + courant + p > limite_octets) {
      paquets.emplace_back();
      courant = 0;
    }
    paquets.back().push_back(i);
    courant += p;
  }
  return paquets;
}

}  // namespace ostrel
