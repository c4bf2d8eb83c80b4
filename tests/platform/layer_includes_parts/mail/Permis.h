#pragma once
// What a slice may include of another: its public header and its state.
#include "archive/Archivage.h"
#include "archive/EtatArchives.h"
#include "mail/TextesCourrier.h"
