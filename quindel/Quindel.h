#pragma once
// The entry point of libquindel, bound by name by the programs that call it.
#include <cstdint>

#include "quindel/Export.h"

// Shows the collection import/export window modally; returns when the user
// closes it. The argument is accepted and not read: the mode comes through donnees.inf.
QUINDEL_API void quindel(std::int32_t inutilise);
