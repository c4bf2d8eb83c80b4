#pragma once
// Steps of the archive commands that the mail page defines: each runs once
// that page's handler is built in, and is left out until then.
#include "platform/vcl/Types.h"

namespace ostrel {

// The mail page's attachment summary ("Tout type de fichier").
template <class Fenetre>
void resume_courrier(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.RadioButton1Click(sender); }) f.RadioButton1Click(sender);
}

// The mail page's "Tout sélectionner" count.
template <class Fenetre>
void compte_pieces_jointes(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.CheckBox6Click(sender); }) f.CheckBox6Click(sender);
}

}  // namespace ostrel
