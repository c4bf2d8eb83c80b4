#pragma once
// Cursors compiled into the program (resources/cursors): LoadCursor finds one
// by its resource name, as the original loaded them from its module.
#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

// The named cursor ("CURSEUR1", "AER3", "GOUT_G" ...; case does not matter), or
// nullptr when the program has no cursor of that name. Handles live for the run.
VCL_API HCURSOR LoadCursor(HINSTANCE instance, const char* resourceName);
