#pragma once
// Quindel reaching into Pellago rather than what both share.
#include "pellago/Textes.h"
#include "librairies/NomArchive.h"
