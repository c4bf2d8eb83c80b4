#pragma once
// Steps of the workbook commands that other slices of the window define: each
// runs once its slice is built in, and is left out until then.
#include "platform/vcl/Types.h"

namespace ostrel {

// The mail page follows the selected workbook (its list of the workbook's files).
template <class Fenetre>
void classeur_du_courrier(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.ListBox3Click(sender); }) f.ListBox3Click(sender);
}

// The save step of a command that changes the current project (FTP listing refresh).
template <class Fenetre>
void etape_ftp(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.SpeedButton110Click(sender); }) f.SpeedButton110Click(sender);
}

}  // namespace ostrel
