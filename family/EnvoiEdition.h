#pragma once
// One sent mail of the collection edition's history, and what its mail tab
// and history window make of the working list: the lines of the sent list and
// of the history window (each with the entry it stands for), the entry a
// successful send records, and the entry a recall puts back.
#include <string>
#include <vector>

#include "family/CheminsRefuses.h"
#include "family/ListeHistorique.h"

namespace ostrel {

struct EnvoiEdition {
  std::string date;          // Edit11
  std::string nom;           // Edit9, the sender's company
  std::string destinataire;  // ComboBox8
  std::string expediteur;    // ComboBox11
  std::string objet;         // Edit10
  std::string corps;         // Memo4
  std::vector<std::string> pieces;  // the checked names of CheckListBox2, in list order
};

struct LigneEnvoi {
  std::string texte;
  int entree;
};

// The sent list at start: entries 0..99 with a name, as
// name " [Expédié le " date "]".
std::vector<LigneEnvoi> lignes_envois_edition(const ListeHistorique& liste);
// The history window's list: entries 1..99 with a name, as name " [" date "]".
std::vector<LigneEnvoi> lignes_historique_edition(const ListeHistorique& liste);
// The attachment names of an entry: its non-empty slots 0..259, in order.
std::vector<std::string> pieces_entree(const ListeHistorique& liste, int entree);
// The entry as a recall puts it back into the mail tab.
EnvoiEdition rappel_envoi_edition(const ListeHistorique& liste, int entree);

struct EnvoiEnregistre {
  int entree = 0;     // 0: nothing recorded
  std::string ligne;  // the sent list's new line
};

// After a successful send, while the sent list holds 15 lines or fewer: the
// line is made with the date of the send, then `envoi` (dated `date_du_jour`)
// goes into the first free entry, which becomes the index; its texts are cut to
// their slots and its names fill slots 1 on, a name that does not fit being
// left out and noted in `refuses`. Nothing when the list is full or no entry is free.
EnvoiEnregistre enregistre_envoi_edition(ListeHistorique& liste, int lignes_liste_envois, const EnvoiEdition& envoi,
                                         const std::string& date_du_jour, CheminsRefuses& refuses);

}  // namespace ostrel
