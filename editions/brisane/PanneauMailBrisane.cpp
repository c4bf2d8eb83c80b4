#include "editions/brisane/PanneauMailBrisane.h"

#include "shell/TForm1.h"

namespace ostrel {

void applique_panneau_mail_brisane(TForm1&) {}

}  // namespace ostrel
