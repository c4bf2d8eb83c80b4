#pragma once
// The collections tab and the recipient list of the earlier collection build:
// creating a collection, choosing a year, adding and emptying recipients.
namespace ostrel {

class TForm1;

// "Créer" (SpeedButton1810 and SpeedButton1): the five checks, then the
// collection listed everywhere and nothing selected.
void cree_collection(TForm1& f);
// "Nouveau destinataire": an address goes into the first free entry of 1..14
// of the recipient history, at most 14 items.
void ajoute_destinataire_brisane15(TForm1& f);
// "Supprimer l'historique des destinataires": asks every time; entries 1..14.
void vide_destinataires_brisane15(TForm1& f);
// The recipient combo from entries 1..14, each item keeping its entry.
void remplit_destinataires_brisane15(TForm1& f);

// The handlers above and the year choice, on the built window.
void applique_collections_brisane15(TForm1& f);

}  // namespace ostrel
