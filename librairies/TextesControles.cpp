/*
 * Walks a table of control names and writes each row's text, in the chosen language, to the
 * control found by that name.
 */
#include "librairies/TextesControles.h"

#include "platform/vcl/Vcl.h"

namespace lib_commun {

void applique_textes(TComponent* fenetre, const std::vector<TexteControle>& table, int langue) {
  for (const auto& t : table) {
    const char* s = langue == 0 ? t.texte.fr : langue == 1 ? t.texte.en : t.texte.it;
    if (!s) continue;
    TComponent* c = fenetre->FindComponent(t.nom);
    // Menu items do not derive from TControl, so they need their own branch.
    if (auto* m = dynamic_cast<TMenuItem*>(c)) {
      if (t.propriete == Propriete::Legende) m->SetCaption(s);
      else m->SetHint(s);
    } else if (auto* k = dynamic_cast<TControl*>(c)) {
      if (t.propriete == Propriete::Legende) k->SetCaption(s);
      else k->SetHint(s);
    }
  }
}

}  // namespace lib_commun
