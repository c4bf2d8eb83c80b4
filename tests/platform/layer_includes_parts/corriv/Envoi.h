#pragma once
// The mail tool reaching into the mail slice.
#include "mail/Courrier.h"
