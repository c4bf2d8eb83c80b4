#pragma once
#include "shell/DescriptionEdition.h"

namespace ostrel {

// The second build of ostrel: no splash and no large-volume window at start, the
// settings store initialise21.bin, a 100-entry history kept in place, and the
// sent-mail panel that archives and restores one mail at a time.
const DescriptionEdition& edition_ostrel21();
// Its 6,916,008-byte historique.inf.
const DispositionHistorique& disposition_historique_ostrel21();

}  // namespace ostrel
