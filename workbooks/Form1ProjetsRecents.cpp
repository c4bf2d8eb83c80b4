// The recent projects of the Projet menu: their items, the recall of a slot
// and the "last project" commands.
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"

namespace ostrel {

void TForm1::construit_projets() {
  reinitialise_etat_projets();
  recents = new ProjetsRecents(this, Rappel1, [this](int slot) { rappel_projet_recent(slot); });
  recents->construit_menu();
}

void TForm1::ajoute_projet_recent(TObject* Sender) {
  if (recents) recents->ajoute(chemin_projet(projet_courant));
}

void TForm1::rappel_projet_recent(int slot) {
  if (slot < 0 || slot >= ProjetsRecents::NombreSlots) return;
  if (!prepare_changement_projet(this)) return;
  projet_courant = projets_recents[static_cast<std::size_t>(slot)];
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
