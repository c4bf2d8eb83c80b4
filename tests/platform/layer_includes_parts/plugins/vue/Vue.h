#pragma once
// A plug-in reaching into a library.
#include "pellago/TForm1.h"
