#include "shell/stores/FichierProg.h"

#include "family/BlocProgrammes.h"
#include "family/CheminsRefuses.h"
#include "platform/win32/Launch.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "prog.inf";

// Working slot that receives file slot k.
int slot_de_travail(int k) {
  if (k <= 7) return k + 1;
  if (k == 8) return 11;
  return k;  // 9 and 10
}
}  // namespace

void lecture_prog() {
  if (bloc_programmes.lit(NomFichier) == win32::StoreRead::Failed) return;
  for (int k = 0; k < BlocProgrammes::NombreLignes; ++k)
    programmes_appeles[slot_de_travail(k)] = bloc_programmes.ligne(k);
}

void sauvegarde_prog() {
  // Only the last-tool slot follows the last program started; the decompression
  // tool's line is the installation's and an empty slot 0 erases nothing.
  CheminsRefuses refuses;
  if (!programmes_appeles[0].empty())
    refuses.note(bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]),
                 programmes_appeles[0]);
  bloc_programmes.ecrit(NomFichier);
  refuses.signale(NomFichier);
}

bool lance_commande(const std::string& ligne_de_commande) {
  if (ligne_de_commande.empty()) return false;
  return win32::WinExec(ligne_de_commande, win32::SW_SHOWNORMAL) > 31;
}

bool lance_programme_choisi() { return lance_commande(programmes_appeles[0]); }

}  // namespace ostrel
