#include "archive/EtatArchives.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/TForm1.h"

namespace ostrel {

bool TForm1::libere_dossier_temp_archive() {
  if (archive_modifiee == 1 && !reconstruit_archive_modifiee(this)) return false;
  // Closed as the year refresh closes it: nothing of it stays to be rebuilt later.
  archive_modifiee = 0;
  Label117->SetCaption("...");
  Label103->SetCaption("...");
  SpeedButton127->SetEnabled(false);
  ferme_archive_ouverte();
  return true;
}

}  // namespace ostrel
