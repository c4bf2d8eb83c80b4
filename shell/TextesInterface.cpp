// Applies the main window's text table of one language: fixed rows, the
// project-type list, the placed controls, then the rows that follow the state.
#include "family/Ressource.h"
#include "shell/TextesInterface.h"

#include <strings.h>

#include <span>
#include <string>

#include "platform/vcl/Vcl.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "workbooks/EtatClasseurs.h"

namespace ostrel {

namespace {

// Gives nullptr for a language outside 0 to 2, and also when the row itself has no text in that
// language. Callers that build a string from the result need both cases excluded first.
const char* du_tableau(const Texte3& t, std::int32_t langue) {
  switch (langue) {
    case 0: return t.fr;
    case 1: return t.en;
    case 2: return t.it;
    default: return nullptr;
  }
}


// A VCL menu item is a component but not a control, hence the two separate casts. A name that
// finds nothing gives a null pointer, both casts fail and the row is skipped.
void applique_ligne(TForm1& f, const LigneTexte& l, const char* texte) {
  auto* c = trouve_si<TComponent>(&f, l.cible);
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    if (l.propriete == Propriete::Legende)
      m->SetCaption(texte);
    else
      m->SetHint(texte);
  } else if (auto* k = dynamic_cast<TControl*>(c)) {
    if (l.propriete == Propriete::Legende)
      k->SetCaption(texte);
    else
      k->SetHint(texte);
  }
}

// Characters, not bytes: the caption is UTF-8.
int caracteres(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é", two bytes long,
  // counts as one character.
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// The surplus e is the width beyond 1018 and can be negative. At width 1218, e is 200, so
// Cinquieme adds 40 and Vingtieme adds 10; at width 1000, e is -18 and Cinquieme adds -3.
int gauche(TForm1& f, const LignePlace& p, int valeur) {
  const int e = f.Width() - 1018;  // C++ division truncates toward zero, as the layout wants
  switch (p.base) {
    case BasePlace::Fixe: return valeur;
    case BasePlace::Cinquieme: return e / 5 + valeur;
    case BasePlace::Vingtieme: return e / 20 + valeur;
    case BasePlace::ApresTaille: {
      auto* taille = trouve_si<TLabel>(&f, "Label23");
      const int n = taille ? caracteres(taille->Caption()) : 0;
      // Four pixels are allowed per character, plus a fixed 15: a caption of 10 characters moves
      // the control 55 further right.
      return e / 20 + valeur + 4 * n + 15;
    }
    case BasePlace::FinDuMessage: {
      auto* memo = trouve_si<TControl>(&f, "Memo4");
      // Here the value is a distance back from the memo's right edge, not an offset from the left.
      return memo ? memo->Left() + memo->Width() - valeur : 0;
    }
    case BasePlace::ApresPieces: {
      auto* pieces = trouve_si<TLabel>(&f, "Label119");
      return valeur + 4 * (pieces ? caracteres(pieces->Caption()) : 0);
    }
  }
  return valeur;
}

// Any language other than 0 or 1 takes the Italian column, so the range must be checked before
// this call. SansPlace leaves the control where it is.
void applique_place(TForm1& f, const LignePlace& p, std::int32_t langue) {
  auto* c = trouve_si<TControl>(&f, p.cible);
  const int valeur = langue == 0 ? p.fr : langue == 1 ? p.en : p.it;
  if (c && valeur != SansPlace) c->SetLeft(gauche(f, p, valeur));
}

std::span<const LignePlace> places_de_l_edition() {
  const DescriptionEdition* d = description_active();
  return d ? d->places : std::span<const LignePlace>{};
}

// Case is ignored, and the first matching row wins if a name occurs twice.
const LignePlace* cherche_place(std::span<const LignePlace> table, const char* nom) {
  for (const LignePlace& p : table)
    if (strcasecmp(p.cible, nom) == 0) return &p;
  return nullptr;
}

// The count and the text are joined without a separator, so any space between them must come from
// the text. With n at 0 the other wording is used alone.
void legende_contenu(TForm1& f, const char* onglet, std::int32_t n, const Texte3& trouves,
                     const Texte3& aucun, std::int32_t langue) {
  auto* page = trouve_si<TTabSheet>(&f, onglet);
  if (!page) return;
  page->SetCaption(n > 0 ? std::to_string(n) + du_tableau(trouves, langue)
                         : std::string(du_tableau(aucun, langue)));
}

void lignes_d_etat(TForm1& f, std::int32_t langue) {
  // Display mode: the videos tab follows the visible-tabs setting unless the
  // standard mode hides it.
  if (auto* videos = trouve_si<TTabSheet>(&f, "TabSheet19")) {
    auto* standard = trouve_si<TMenuItem>(&f, "Standard1");
    videos->SetTabVisible(!(standard && standard->Checked()) && onglets_visibles[1] == 1);
  }
  if (auto* l = trouve_si<TLabel>(&f, "Label97"))
    l->SetCaption(std::to_string(nombre_archives) + du_tableau(texte_edition(suffixe_archives), langue));
  // Outside 1 to 3 both captions keep what they had.
  if (choix_lecteur_video >= 1 && choix_lecteur_video <= 3) {
    if (auto* g = trouve_si<TGroupBox>(&f, "GroupBox1"))
      g->SetCaption(texte_lecteur_video(choix_lecteur_video, langue));
    if (auto* c = trouve_si<TCheckBox>(&f, "CheckBox4"))
      c->SetCaption(choix_lecteur_video == 1 ? "AVI, MPG, MPEG, WMV"
                                             : "RAW, MOV, AVI, MPG, MPEG, WMV..");
  }
  legende_contenu(f, "TabSheet19", nb_videos, videos_trouvees, aucune_video_trouvee, langue);
  legende_contenu(f, "TabSheet21", nb_photos, photos_trouvees, aucune_photo_trouvee, langue);
  legende_contenu(f, "TabSheet8", nb_autres, fichiers_trouves, aucun_fichier_trouve, langue);
  auto* qualite = trouve_si<TComboBox>(&f, "ComboBox9");
  auto* mot = trouve_si<TLabel>(&f, "Label41");
  if (qualite && mot && qualite->ItemIndex() >= 0) {
    const int i = qualite->ItemIndex();
    // Indexes 0 and 1 give the high wording, 2 to 5 the medium one, and 6 upwards the low one. An
    // index of -1, meaning no selection, was excluded above.
    mot->SetCaption(du_tableau(i <= 1 ? qualite_haute : i <= 5 ? qualite_moyenne : qualite_basse,
                               langue));
  }
}

}  // namespace

void textes_interface(TForm1& f, std::int32_t langue) {
  if (langue < 0 || langue > 2) return;
  // Before the French pass, a row with a French text would only be written over.
  const bool avant_francais = langue != 0 && f.passe_avant_francais_en_cours();
  const auto applique = [&](const LigneTexte& l) {
    // A row without a French text is still applied, because the French pass would not replace it.
    if (avant_francais && l.texte.fr) return;
    if (const char* texte = du_tableau(l.texte, langue)) applique_ligne(f, l, texte);
  };
  for (const LigneTexte& l : textes_form1()) applique(l);
  // The build's own wording over the main program's.
  if (const DescriptionEdition* d = description_active())
    for (const LigneTexte& l : d->textes.fenetre) applique(l);

  if (auto* types = trouve_si<TComboBox>(&f, "ComboBox1")) {
    types->Items()->Clear();
    for (const Texte3& t : types_projet()) types->Items()->Add(du_tableau(t, langue));
    // Clearing the list loses the selection, so the first type is selected again whatever was
    // chosen before.
    types->SetItemIndex(0);
  }

  // Positions come after the captions because some left edges are computed from the length of a
  // label's current caption.
  places_selon_langue(f, langue);
  lignes_d_etat(f, langue);
}

void places_selon_langue(TForm1& f, std::int32_t langue) {
  if (langue < 0 || langue > 2) return;
  // The build's rows after the main window's, in place of the main window's row of the same control.
  for (const LignePlace& p : places_form1())
    if (!place_edition(p.cible)) applique_place(f, p, langue);
  for (const LignePlace& p : places_de_l_edition()) applique_place(f, p, langue);
}

void place_selon_langue(TForm1& f, const char* nom, std::int32_t langue) {
  if (langue < 0 || langue > 2) return;
  // The build's row is looked up first, so it hides the main window's row here just as it does in
  // places_selon_langue.
  const LignePlace* p = place_edition(nom);
  if (!p) p = cherche_place(places_form1(), nom);
  if (p) applique_place(f, *p, langue);
}

const LignePlace* place_edition(const char* nom) { return cherche_place(places_de_l_edition(), nom); }

void textes_interface_francais(TForm1& f) { textes_interface(f, 0); }
void textes_interface_anglais(TForm1& f) { textes_interface(f, 1); }
void textes_interface_italien(TForm1& f) { textes_interface(f, 2); }

}  // namespace ostrel
