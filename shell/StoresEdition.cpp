// The main program's store set, and the one place that runs a build's.
#include "shell/DescriptionEdition.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollection.h"
#include "shell/stores/FichierContexte.h"
#include "shell/stores/FichierHistorique.h"
#include "shell/stores/FichierProg.h"
#include "shell/stores/FichierReglages.h"

namespace ostrel {

StoresEdition stores_principaux() {
  StoresEdition s;
  // Operations run in list order, so the settings are read before the collection.
  s.lecture = {[](TForm1&) { lecture_reglages_systeme(); }, [](TForm1&) { lecture_collection(); }};
  s.langue = [](TForm1&) { sauvegarde_reglages_systeme(); };
  s.fermeture = {[](TForm1&) { sauvegarde_clients(); },
                 [](TForm1&) { sauvegarde_reglages_systeme(); },
                 [](TForm1&) { sauvegarde_collection(); },
                 [](TForm1&) { sauvegarde_prog(); },
                 [](TForm1& f) { sauvegarde_contexte_affichage(f.contexte_affichage()); },
                 [](TForm1&) { sauvegarde_historique(); }};
  s.recents = {[](TForm1&) { sauvegarde_reglages_systeme(); }, [](TForm1&) { sauvegarde_collection(); }};
  return s;
}

// An active description's store set replaces the main one as a whole; the two are not merged. The
// main set is built on the first call in either case, and the reference returned is to lasting
// data.
const StoresEdition& stores_edition() {
  static const StoresEdition principaux = stores_principaux();
  const DescriptionEdition* d = description_active();
  return d ? d->stores : principaux;
}

// Empty entries are skipped. An operation that throws stops the ones after it, so on closing the
// later stores would stay unwritten.
void execute_stores(const std::vector<OperationStore>& stores, TForm1& fenetre) {
  for (OperationStore s : stores)
    if (s) s(fenetre);
}

}  // namespace ostrel
