#pragma once
// Steps of the main window that other slices define and the editor runs. Each one
// runs when its slice is built in; until then it is left out (or, where the editor
// cannot go without it, the editor does the step itself).
#include "platform/vcl/Types.h"

namespace ostrel {

// The save step of the picture commands (FTP listing refresh).
template <class Fenetre>
void etape_sauvegarde(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.SpeedButton110Click(sender); }) f.SpeedButton110Click(sender);
}

// The blank stamp page; false when the project commands are not built in.
template <class Fenetre>
bool page_vierge(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.sup1Click(sender); }) {
    f.sup1Click(sender);
    return true;
  } else {
    return false;
  }
}

// The print scale "Proportion 100%".
template <class Fenetre>
void proportion_100(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.Proportion1501Click(sender); }) f.Proportion1501Click(sender);
}

}  // namespace ostrel
