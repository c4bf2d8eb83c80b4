/*
 * Builds the whole menu bar in one call and wires its entries to methods of the window given as
 * template argument. Entries appear in creation order, since `article` appends each one to its
 * parent. The window must declare the menu fields and click methods used here, and a `langue`
 * method, which the language entries reach through `choisit_langue`.
 */
#pragma once
// The main menu both libraries' windows share: Fichier, Importation,
// Exportation, Langue and Aide with its site entry. Each window adds its own
// help entries' handlers and any entry of its own, and its `langue`.
#include "family/Ressource.h"
#include "librairies/CycleFenetre.h"
#include "platform/vcl/MenuItem.h"

namespace lib_commun {

using ostrel::article;
using ostrel::composant;

// To be called once per window: a second call would meet names already taken, and `composant`
// throws on those.
template <class F>
void cree_menu_archives(F* f, const char* texte_aide_en_ligne) {
  f->MainMenu1 = composant<TMainMenu>(f, "MainMenu1");
  TMenuItem* racine = f->MainMenu1->Items();
  f->Fichier1 = article(f, racine, "Fichier1", "Fichier");
  f->Sortie1 = article(f, f->Fichier1, "Sortie1", "Sortie");
  f->Sortie1->OnClick = [f](TObject* s) { f->Sortie1Click(s); };
  f->Importation = article(f, racine, "Importation", "Importation");
  f->Rappeldunearchive1 = article(f, f->Importation, "Rappeldunearchive1", "Rappel d'une archive");
  // Shares the handler of a button, so menu and button cannot drift apart.
  f->Rappeldunearchive1->OnClick = [f](TObject* s) { f->SpeedButton8Click(s); };
  // A caption of "-" makes a separator line.
  f->N2 = article(f, f->Importation, "N2", "-");
  f->Rappel1 = article(f, racine, "Rappel1", "Exportation");
  f->Rappeldunearchive2 = article(f, f->Rappel1, "Rappeldunearchive2", "Rappel d'une archive");
  f->Rappeldunearchive2->OnClick = [f](TObject* s) { f->Rappeldunearchive2Click(s); };
  f->Nouvellearchive1 = article(f, f->Rappel1, "Nouvellearchive1", "Nouvelle archive");
  f->Nouvellearchive1->OnClick = [f](TObject* s) { f->SpeedButton19Click(s); };
  f->SupprimeruneArchiveZIP1 = article(f, f->Rappel1, "SupprimeruneArchiveZIP1", "Supprimer une Archive (ZIP)");
  f->SupprimeruneArchiveZIP1->OnClick = [f](TObject* s) { f->SupprimeruneArchiveZIP1Click(s); };
  f->N1 = article(f, f->Rappel1, "N1", "-");
  f->Langue1 = article(f, racine, "Langue1", "Langue");
  f->Franais1 = article(f, f->Langue1, "Franais1", "Français");
  f->Anglais1 = article(f, f->Langue1, "Anglais1", "Anglais");
  f->Italien1 = article(f, f->Langue1, "Italien1", "Italien");
  // Radio items with the same group index in one menu exclude each other: checking one clears the
  // others.
  for (TMenuItem* m : {f->Franais1, f->Anglais1, f->Italien1}) {
    m->SetRadioItem(true);
    m->SetGroupIndex(1);
  }
  // French is checked as the starting state; this sets the mark only, and the texts change when
  // `langue` runs.
  f->Franais1->SetChecked(true);
  f->Franais1->OnClick = [f](TObject*) { choisit_langue(f, 0); };
  f->Anglais1->OnClick = [f](TObject*) { choisit_langue(f, 1); };
  f->Italien1->OnClick = [f](TObject*) { choisit_langue(f, 2); };
  f->Aide1 = article(f, racine, "Aide1", "Aide");
  // Gets its caption from the caller and no handler here: the window attaches its own.
  f->Accslaideenligne1 = article(f, f->Aide1, "Accslaideenligne1", texte_aide_en_ligne);
  f->SitedeVelmora1 = article(f, f->Aide1, "SitedeVelmora1", "Site de Velmora");
  f->SitedeVelmora1->OnClick = [](TObject*) { ouvre_site(); };
}

}  // namespace lib_commun
