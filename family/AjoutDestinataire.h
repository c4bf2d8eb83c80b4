#pragma once
// "Nouveau destinataire" of the earlier collection build: the recipient combo
// holds at most 14 items, and an address (a text with "@") is stored in the
// first free entry of 1..14 of the recipient history, so that an entry left
// empty (a text without "@" has a place in the combo but none in the store)
// is filled later and no stored address is written over.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace ostrel {

// The first empty entry of `premiere`..`derniere`; 0 when none is.
int premiere_entree_libre(std::span<const std::string> entrees, int premiere, int derniere);

enum class AjoutDestinataire {
  Rien,         // the field is empty
  DejaListe,    // the text is an item already: the field is emptied
  ListePleine,  // nothing added, the text stays in the field
  Ajoute,       // a new item, standing for `entree` (0: an item the store does not keep)
};

struct IssueDestinataire {
  AjoutDestinataire ajout = AjoutDestinataire::Rien;
  int entree = 0;
};

constexpr int MaxDestinatairesCollect94 = 14;

// Decides the addition of `texte` to a combo holding `items`, and stores an
// address in the entry it takes in `historique`.
IssueDestinataire ajoute_destinataire_collect94(const std::string& texte, const std::vector<std::string>& items,
                                                std::array<std::string, 15>& historique);

}  // namespace ostrel
