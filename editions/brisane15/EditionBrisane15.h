#pragma once
// The earlier build of the collection edition (version 1.5): no splash, no
// import or large-volume window at start, and its own handlers of the
// collections, recipients, archive and FTP tabs.
#include "shell/DescriptionEdition.h"

namespace ostrel {

const DescriptionEdition& edition_brisane15();

// Its replaced handlers and form differences, once the main window is built.
void applique_brisane15(TForm1& f);

}  // namespace ostrel
