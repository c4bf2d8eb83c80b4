#pragma once
// What the other parts of the main window may use of the picture editor besides
// its state (editor/Etat*.h): the kind of a picture.
// Everything else of editor/ stays inside it.
#include "editor/NatureImage.h"
