#pragma once
// The JPEG re-encoding of the mail's attachments, shared by the mail tab's ZIP
// and the large-volume window's packages.
#include <string>

#include "family/Langues.h"

namespace ostrel {

// Whether a file is re-encoded: "jpg" anywhere in its lower-cased name.
bool nom_a_recoder(const std::string& nom);
// The quality written for an item of the " JPG (100%)" .. " JPG (30%)" lists:
// 95 - 10 x index (a negative index counts as 0).
int qualite_jpeg(int index);
// "(Haute)", "(Moyenne)" or "(Basse)" for an item of those lists.
const Texte3& mot_qualite_jpeg(int index);
// Decodes `source` and writes it again at `qualite`, upright, into `cible`
// (replaced); false, with nothing left at `cible`, when it cannot be read or
// written or is over the decode limit.
bool recode_jpeg(const std::string& source, const std::string& cible, int qualite);

}  // namespace ostrel
