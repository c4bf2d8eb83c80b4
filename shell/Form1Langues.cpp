// The language menu: each switch rewrites the window's texts through the
// table of its language, refreshes the counts that carry words and writes the
// build's language store (the main's: the settings store) so that the next start comes up in the same language.
#include <string>

#include "family/Ressource.h"
#include "family/TextesEdition.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "shell/TextesInterface.h"
#include "shell/DescriptionEdition.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

void TForm1::affiche_nombre_classeurs(const char* suffixe) {
  // The count of the listing, as at start: ListBox2 also holds "Utilisateur".
  const std::string n = std::to_string(nombre_classeurs);
  if (TabSheet14) TabSheet14->SetCaption(n + suffixe);
  if (Label82) Label82->SetCaption(n);
}

void TForm1::place_retrait_piece_jointe() { place_selon_langue(*this, "SpeedButton39", langue_interface); }

void TForm1::ecrit_store_langue() {
  if (const OperationStore s = stores_edition().langue; s && !passe_avant_francais) s(*this);
}

void TForm1::Francais1Click(TObject*) {
  langue_interface = 0;
  Anglais1->SetChecked(false);
  Francais1->SetChecked(true);
  Italien1->SetChecked(false);
  // Back where the French and Italian captions beside it leave room for it.
  if (auto* l = trouve_si<TLabel>(this, "Label69")) l->SetLeft(gauche_label69);
  textes_interface_francais(*this);
  ecrit_store_langue();
  affiche_nombre_classeurs(texte_edition(suffixe_classeurs).fr);
  place_retrait_piece_jointe();
  FormResize(this);  // the fixed lefts of the language table move with their columns
}

void TForm1::Anglais1Click(TObject*) {
  // Only this switch moves the project name of the recall window.
  if (auto* l = trouve_si<TLabel>(this, "Label69")) l->SetLeft(52);
  langue_interface = 1;
  textes_interface_anglais(*this);
  ecrit_store_langue();
  Anglais1->SetChecked(true);
  Francais1->SetChecked(false);
  Italien1->SetChecked(false);
  affiche_nombre_classeurs(texte_edition(suffixe_classeurs).en);
  place_retrait_piece_jointe();
  FormResize(this);  // the fixed lefts of the language table move with their columns
}

void TForm1::Italien1Click(TObject* Sender) {
  // The French table runs first: a row the Italian table leaves out shows its French text.
  Francais1Click(Sender);
  langue_interface = 2;
  textes_interface_italien(*this);
  ecrit_store_langue();
  Anglais1->SetChecked(false);
  Francais1->SetChecked(false);
  Italien1->SetChecked(true);
  affiche_nombre_classeurs(texte_edition(suffixe_classeurs).it);
  place_retrait_piece_jointe();
  FormResize(this);  // the fixed lefts of the language table move with their columns
}

void TForm1::applique_langue_demarrage() {
  // A French start passes through English first: a row the French table leaves
  // out keeps the English text. Each switch applies its own table, so no table
  // is applied twice in a row; only the French switch writes the store.
  if (langue_interface == 0) {
    {
      struct SansStore {
        bool& drapeau;
        ~SansStore() { drapeau = false; }
      } passe{passe_avant_francais};
      passe_avant_francais = true;
      Anglais1Click(this);
    }
    Francais1Click(this);
  } else if (langue_interface == 1) {
    Anglais1Click(this);
  } else if (langue_interface == 2) {
    Italien1Click(this);
  }
}

}  // namespace ostrel
