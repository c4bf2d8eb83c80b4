// The C entry point. Nothing crosses it: every failure, the window's
// construction included, is told to the user in their language.
#include <memory>

#include "platform/vcl/Vcl.h"
#include "librairies/CycleFenetre.h"
#include "quindel/Quindel.h"
#include "quindel/TForm1.h"
#include "quindel/Textes.h"

using namespace lib_quindel;

QUINDEL_API void quindel(std::int32_t) {
  lib_commun::ouvre_fenetre(
      etat, [] { return std::make_unique<TForm1>(Application, etat); }, textes::erreur_interne);
}
