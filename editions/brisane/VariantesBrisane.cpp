#include "editions/brisane/VariantesBrisane.h"

#include "shell/TForm1.h"

namespace ostrel {

void applique_variantes_brisane(TForm1&) {}

}  // namespace ostrel
