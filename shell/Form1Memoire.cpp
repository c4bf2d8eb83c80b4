// The memory alert before thumbnails are built or a workbook is opened, and
// the restart of the program that frees the memory.
#include "platform/vcl/Vcl.h"
#include "platform/win32/CommandLine.h"
#include "platform/win32/Files.h"
#include "platform/win32/Memory.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierProg.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

void TForm1::alerte_memoire() {
  // Thousands of kilobytes, by the two integer divisions of the original.
  const std::uint64_t reste = win32::AvailableVirtualMemory() / 1024 / 1000;
  if (reste >= 500) return;
  if (langue_interface >= 0 && langue_interface <= 2)
    message_langue(textes_classeurs::alerte_memoire_texte, titre_message_espace_apres,
                   MB_OK | MB_ICONINFORMATION);
  // A program that a restart started does not restart again: on a machine
  // short of memory that would loop. It goes on after the message.
  if (demarre_par_relance()) return;
  memoire_saturee = 1;
}

void TForm1::relance_brisane() {
  memoire_saturee = 0;
  fermeture_acceptee = false;
  Close();
  // A close the user refused (a drawing kept unsaved) starts nothing.
  if (!fermeture_acceptee) return;
  win32::SetCurrentDir(dossier_installation);
  programmes_appeles[0] = std::string("Brisane1.exe ") + marque_relance;
  lance_commande(programmes_appeles[0]);
}

bool TForm1::demarre_par_relance() {
  for (const std::string& a : win32::ProgramArguments())
    if (a == marque_relance) return true;
  return false;
}

}  // namespace ostrel
