#include "platform/vcl/EventDispatch.h"

// Out of line so that every library and plug-in of the process counts in the
// same place; an inline member would give each its own copy.
int TEventDispatchScope::depth_ = 0;
