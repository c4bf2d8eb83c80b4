#pragma once
// The collection edition: collections instead of workbooks, a mail panel on its
// own SMTP component, and a sent-mail history of its own layout.
#include "shell/DescriptionEdition.h"

namespace ostrel {

const DescriptionEdition& edition_brisane();

}  // namespace ostrel
