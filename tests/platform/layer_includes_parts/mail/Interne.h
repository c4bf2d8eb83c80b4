#pragma once
// A slice reaching past another slice's public header.
#include "archive/TextesArchives.h"
