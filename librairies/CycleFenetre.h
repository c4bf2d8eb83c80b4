#pragma once
// The life both libraries' windows share: the entry point opens the window
// modally from the caller's folder and lets no failure cross it, and the
// Langue menu switches the window's texts through its text table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "family/Langues.h"
#include "librairies/TextesControles.h"
#include "platform/vcl/Vcl.h"

namespace lib_commun {

// Runs `f`; a failure is told as `erreur` followed by its reason, and goes no
// further.
void protege(const std::function<void()>& f, const ostrel::Texte3& erreur);

// Makes the caller's current folder the program folder `dossier_installation`,
// shows the window `cree` makes until it closes, frees it, and makes the
// caller's folder current again, whatever happened. What the library keeps
// from one opening to the next belongs to the program folder it was opened
// from: an opening from another folder first runs `oublie`, and the window
// speaks French until that folder's stores say otherwise.
void ouvre_fenetre(std::string& dossier_installation, const std::function<void()>& oublie,
                   const std::function<std::unique_ptr<TForm>()>& cree, const ostrel::Texte3& erreur);

// The same for a library whose state `etat` starts from its start values.
template <class Etat>
void ouvre_fenetre(Etat& etat, const std::function<std::unique_ptr<TForm>()>& cree, const ostrel::Texte3& erreur) {
  ouvre_fenetre(etat.dossier_installation, [&etat] { etat = Etat{}; }, cree, erreur);
}

// Opens the maker's site (the Aide menu's entry).
void ouvre_site();

// Checks language `l` in the Langue menu, sets the window's texts from
// `table` and names the open tab in the caption; false, and nothing changed,
// for a language outside the three.
template <class F>
bool applique_langue(F* f, const std::vector<TexteControle>& table, const ostrel::Texte3& titre_export,
                     const ostrel::Texte3& titre_import, int l) {
  if (l < 0 || l > 2) return false;
  f->Franais1->SetChecked(l == 0);
  f->Anglais1->SetChecked(l == 1);
  f->Italien1->SetChecked(l == 2);
  applique_textes(f, table, l);
  f->SetCaption(ostrel::choisit(f->PageControl1->ActivePage() == f->TabSheet1 ? titre_export : titre_import, l));
  return true;
}

// A Langue menu entry: the language becomes the interface's, then the window's.
template <class F>
void choisit_langue(F* f, int l) {
  ostrel::langue_interface = l;
  f->langue(l);
}

}  // namespace lib_commun
