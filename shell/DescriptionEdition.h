#pragma once
// What one build of the main program changes in the shared main window: its
// stores' names and layouts, and the few handlers it replaces once the form
// resource is built. Each build is a thin program that hands its description
// to WinMain; the handlers never test which build they run in.
#include "family/Edition.h"

namespace ostrel {

class TForm1;

struct DescriptionEdition {
  const char* nom;                 // the program's name, for its messages
  Edition carnet;                  // the layout of clients.inf
  const char* reglages;            // the settings store in the system folder
  // Runs once the main window is built: the handlers and texts this build replaces.
  void (*apres_ressource)(TForm1& fenetre) = nullptr;
};

// The description of ostrel itself (editions/ostrel).
const DescriptionEdition& edition_ostrel();

}  // namespace ostrel
