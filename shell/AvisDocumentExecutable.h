#pragma once
// A document the desktop would run rather than show (a launcher, a script, a
// program arrived in a workbook) is not opened: the user is told why, in the
// interface language.
#include "family/Langues.h"

namespace ostrel {

// "%1" stands for the document's path.
extern const Texte3 document_executable;

void installe_avis_document_executable();

}  // namespace ostrel
