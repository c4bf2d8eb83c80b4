#pragma once
// The earlier build of the collection edition over the collection edition's
// description: its one record collect94.bin in place of the settings store and
// collection.inf, no sent-mail history, its start-up, list limits and form.
#include "shell/DescriptionEdition.h"

namespace ostrel {

// Turns a copy of edition_brisane() into the earlier build's description. The
// window steps already there run first, this build's after them.
void complete_description_brisane15(DescriptionEdition& d);

}  // namespace ostrel
