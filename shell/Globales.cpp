#include "shell/Globales.h"

#include "family/TextesEdition.h"

namespace ostrel {

EtatGlobales etat_globales;

void reinitialise_globales() {
  etat_globales = {};
  // The family's own global: the texts of every program read it.
  langue_interface = 0;
  remplace_textes({});
  nomme_titres(nullptr);
}

}  // namespace ostrel
