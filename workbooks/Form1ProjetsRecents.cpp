// The recent projects of the Projet menu: their items, the recall of a slot
// and the "last project" commands.
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"
#include "workbooks/RappelPhoto.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

void TForm1::construit_projets() {
  reinitialise_etat_projets();
  reinitialise_rappel_photo();
  recents = new ProjetsRecents(this, Rappel1, [this](int slot) { rappel_projet_recent(slot); });
  recents->construit_menu();
}

void TForm1::ajoute_projet_recent(TObject* Sender) {
  if (recents) recents->ajoute(chemin_projet(projet_courant));
}

void TForm1::rappel_projet_recent(int slot) {
  if (slot < 0 || slot >= ProjetsRecents::NombreSlots) return;
  if (!prepare_changement_projet(this)) return;
  const std::string& chemin = projets_recents[static_cast<std::size_t>(slot)];
  // A project that is gone (deleted, moved, on a drive no longer there) is said so;
  // the drawing in the view stays.
  if (chemin.size() >= 5 && !win32::FileExists(chemin)) {
    message_langue(en_langue(textes_classeurs::projet_disparu) + chemin, titre_information,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  projet_courant = chemin;
  charge_projet(this);
}

// "Rappel dernier Projet", "Dernier projet édité" and "Dernier Projet utilisé":
// the project of the slot written last.
void TForm1::RappeldudernierProjet1Click(TObject* Sender) {
  const int slot = ProjetsRecents::index();
  if (projets_recents[static_cast<std::size_t>(slot)].empty()) return;
  rappel_projet_recent(slot);
}

void TForm1::Dernierprojetdit1Click(TObject* Sender) { RappeldudernierProjet1Click(Sender); }

}  // namespace ostrel
