#pragma once
// The collection edition's about box (unit A_propos_brisane): what a collection
// is, the edition's limits, formats and players, in the three languages.
#include <span>

#include "shell/TextesForm7.h"

namespace ostrel {

class TForm7;

// Its controls, placed between the form resource and the constructor's texts.
void forme_a_propos_brisane(TForm7& boite);
std::span<const TexteFenetre> textes_a_propos_brisane();

}  // namespace ostrel
