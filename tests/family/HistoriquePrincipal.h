#pragma once
// Where the main build's historique.inf keeps each part, as the tests read its bytes.
#include <cstddef>

namespace ostrel_test::historique_principal {

constexpr std::size_t Taille = 17981608;
constexpr std::size_t Dates = 8, Destinataires = 67608, Expediteurs = 135208, Noms = 202808,
                      Corps = 270408, Objets = 338008, Pieces = 405608;

// Entry i of a table, and attachment line j of entry i.
constexpr std::size_t slot(std::size_t table, int i) { return table + 260 * static_cast<std::size_t>(i); }
constexpr std::size_t piece(int i, int j) {
  return Pieces + 67600 * static_cast<std::size_t>(i) + 260 * static_cast<std::size_t>(j);
}

}  // namespace ostrel_test::historique_principal
