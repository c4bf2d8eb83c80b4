// The memory alert before thumbnails are built or a workbook is opened, and
// the restart of the program that frees the memory.
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Memory.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/BlocProgrammes.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

void TForm1::alerte_memoire() {
  // Thousands of kilobytes, by the two integer divisions of the original.
  const std::uint64_t reste = win32::AvailableVirtualMemory() / 1024 / 1000;
  if (reste >= 500) return;
  if (langue_interface >= 0 && langue_interface <= 2)
    message_langue(textes_classeurs::alerte_memoire_texte, textes_classeurs::titre_alerte_memoire,
                   MB_OK | MB_ICONINFORMATION);
  memoire_saturee = 1;
}

void TForm1::relance_brisane() {
  memoire_saturee = 0;
  Close();
  win32::SetCurrentDir(dossier_installation);
  programmes_appeles[0] = "Brisane1.exe";
  lance_commande(programmes_appeles[0]);
}

}  // namespace ostrel
