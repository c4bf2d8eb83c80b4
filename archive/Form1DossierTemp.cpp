#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/TForm1.h"

namespace ostrel {

// Until the archive page opens archives, an archive counts as open only while
// it is marked modified: the folder is refused then.
bool TForm1::libere_dossier_temp_archive() { return archive_modifiee == 0; }

}  // namespace ostrel
