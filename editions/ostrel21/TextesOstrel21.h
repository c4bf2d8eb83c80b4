#pragma once
// The second build's own messages around the per-mail archive.
#include "family/Langues.h"

namespace ostrel::textes_ostrel21 {

extern const Texte3 archive_non_ecrite;    // followed by the file's path
extern const Texte3 pas_une_archive;       // followed by the file's path
extern const Texte3 historique_plein;
extern const Texte3 historique_non_ecrit;  // followed by the file's path

}  // namespace ostrel::textes_ostrel21
