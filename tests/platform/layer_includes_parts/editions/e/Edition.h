#pragma once
// An edition reaching into a slice.
#include "workbooks/Vignette.h"
