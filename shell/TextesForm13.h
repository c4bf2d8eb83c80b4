#pragma once
// The large-picture window's texts in French, English and Italian.
#include "family/Langues.h"

namespace ostrel {

extern const Texte3 legende_form13;         // the window's caption
extern const Texte3 legende_fermer_form13;  // the close button
extern const Texte3 bulle_fermer_form13;    // its hint

}  // namespace ostrel
