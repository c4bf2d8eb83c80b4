#pragma once
// The controls the earlier collection build places otherwise than the main
// window's language table: "Retrait" after the attachment line, and the
// recall window's project name in English.
#include <span>

#include "shell/TextesForm1.h"

namespace ostrel {

std::span<const LignePlace> places_brisane15();

}  // namespace ostrel
