#pragma once
// The quarter-turn helper is shared with the import library; it lives with the family's code.
#include "family/QuartDeTour.h"
