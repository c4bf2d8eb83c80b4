// The main window's layout on resize: one pass of the rule table over the
// controls the window has, with drawing suspended so that it repaints once.
#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "family/Langues.h"
#include "platform/vcl/Vcl.h"
#include "shell/IndexControles.h"
#include "shell/ReglesDisposition.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "shell/TextesInterface.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace {

bool sur_page(const TControl* c, const TControl* page) {
  for (const TControl* p = c; p; p = p->Parent())
    if (p == page) return true;
  return false;
}

std::string majuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The pages whose rules place their controls from the bottom edge.
const char* const pages_suivies[] = {"TabSheet14", "TabSheet21", "TabSheet19", "TabSheet8",
                                     "TabSheet2",  "TabSheet12", "TabSheet13", "TabSheet10",
                                     "TabSheet11", "TabSheet5",  "TabSheet9",  "Panel13"};

// A top from the bottom edge, kept inside the parent so that the control shows whole
// (its page may be shorter than the photo box when the content browser's tabs are at a side).
void place_haut(TControl* c, int v) {
  const TWinControl* parent = c->Parent();
  if (parent && parent->ClientHeight() > 0 && v + c->Height() > parent->ClientHeight())
    v = std::max(0, parent->ClientHeight() - c->Height());
  c->SetTop(v);
}

// The controls whose left the language table gives in each language, with
// whether that left is a fixed value (one of the designed window).
const LignePlace* place_par_langue(const char* nom) {
  if (const LignePlace* p = place_edition(nom)) return p;
  static const std::unordered_map<std::string, const LignePlace*> noms = [] {
    std::unordered_map<std::string, const LignePlace*> n;
    for (const LignePlace& p : places_form1()) n.emplace(majuscules(p.cible), &p);
    return n;
  }();
  const auto it = noms.find(majuscules(nom));
  return it == noms.end() ? nullptr : it->second;
}

// The narrowest control that stands for a column.
constexpr int largeur_colonne = 150;

class Suspension {
 public:
  explicit Suspension(TWinControl& c) : c_(c) { c_.LockDrawing(); }
  ~Suspension() { c_.UnlockDrawing(); }
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;

 private:
  TWinControl& c_;
};

}  // namespace

TControl* TForm1::controle(const char* nom) {
  return dynamic_cast<TControl*>(index_controles_.cherche(nom));
}

TMenuItem* TForm1::article_menu(const char* nom) {
  return dynamic_cast<TMenuItem*>(index_controles_.cherche(nom));
}

void TForm1::retient_dessin() {
  // Called once the form resource is built, before the window takes its size:
  // the bounds the slices gave their controls are the designed window's.
  auto retient = [this](const char* nom) {
    if (TControl* c = controle(nom))
      dessin_.emplace(c, Dessin{c->BoundsRect(), c->Caption()});
  };
  std::unordered_set<std::string> nommes, colonnes, largeurs;
  for (const RegleDisposition& r : regles_disposition()) {
    retient(r.controle);
    // A control a rule places or stretches vertically keeps its top otherwise.
    if (r.propriete == Grandeur::Haut || r.propriete == Grandeur::Hauteur)
      nommes.insert(majuscules(r.controle));
    // A rule that reads a control the window lacks places nothing.
    bool lisible = true;
    for (const Terme& t : r.termes)
      if (t.controle && !controle(t.controle)) lisible = false;
    if (r.propriete == Grandeur::Gauche && lisible) colonnes.insert(majuscules(r.controle));
    // A control the rules widen keeps its designed left.
    if (r.propriete == Grandeur::Largeur) largeurs.insert(majuscules(r.controle));
    for (const Terme& t : r.termes)
      if (t.controle) retient(t.controle);
  }
  // The controls of the pages whose top or height no rule sets follow the
  // bottom edge when they lie in the lower half of their page, as the named ones do.
  for (const char* nom : pages_suivies) {
    auto* page = dynamic_cast<TWinControl*>(controle(nom));
    if (!page || page->ClientHeight() <= 0) continue;
    for (int i = 0; i < page->ControlCount(); ++i) {
      TControl* c = page->Controls(i);
      if (!c || c->Align() != alNone || nommes.count(majuscules(c->Name()))) continue;
      if (c->Top() > page->ClientHeight() / 2) suivent_bas_.push_back({c, c->Top()});
    }
    // Those whose left no rule sets move with the column they stand in: the
    // nearest list or frame above or below them whose left a rule sets.
    for (int i = 0; i < page->ControlCount(); ++i) {
      TControl* c = page->Controls(i);
      if (!c || c->Align() != alNone || colonnes.count(majuscules(c->Name())) ||
          largeurs.count(majuscules(c->Name())))
        continue;
      TControl* guide = nullptr;
      int distance = 0;
      for (int j = 0; j < page->ControlCount(); ++j) {
        TControl* x = page->Controls(j);
        if (x == c || x->Align() != alNone || x->Width() < largeur_colonne ||
            !colonnes.count(majuscules(x->Name())))
          continue;
        if (c->Left() < x->Left() || c->Left() >= x->Left() + x->Width()) continue;
        const int d = c->Top() >= x->Top() ? c->Top() - x->Top() : x->Top() - c->Top();
        if (!guide || d < distance) {
          guide = x;
          distance = d;
        }
      }
      if (guide) suivent_colonne_.push_back({c, guide, c->Left(), guide->Left()});
    }
  }
}

bool TForm1::evalue_regle(const RegleDisposition& r, bool dessin, int E, int H, int W, int& v) {
  v = dessin ? r.constante_dessin : r.constante;
  for (const Terme& t : r.termes) {
    if (t.mesure == Mesure::Aucune) break;
    int m = 0;
    if (t.mesure == Mesure::E) {
      m = dessin ? 0 : E;
    } else if (t.mesure == Mesure::H) {
      m = dessin ? hauteur_dessin_photos : H;
    } else if (t.mesure == Mesure::W) {
      m = dessin ? largeur_dessin_fenetre : W;
    } else {
      const TControl* x = controle(t.controle);
      if (!x) return false;
      TRect b = x->BoundsRect();
      std::string legende = x->Caption();
      if (dessin) {
        const auto it = dessin_.find(x);
        if (it != dessin_.end()) {
          b = it->second.bornes;
          legende = it->second.legende;
        }
      }
      switch (t.mesure) {
        case Mesure::Gauche: m = b.Left; break;
        case Mesure::Haut: m = b.Top; break;
        case Mesure::Largeur: m = b.Right - b.Left; break;
        case Mesure::Hauteur: m = b.Bottom - b.Top; break;
        case Mesure::Droite: m = b.Right; break;
        case Mesure::Bas: m = b.Bottom; break;
        case Mesure::Caracteres: m = longueur_caracteres(legende); break;
        default: break;
      }
    }
    v += t.num * (m / t.den);
  }
  return true;
}

void TForm1::FormResize(TObject*) {
  if (!ScrollBox5 || !TabSheet21) return;
  Suspension suspension(*this);
  // The photo box fills its page's height, as in the design; every vertical
  // rule reads it.
  ScrollBox5->SetHeight(std::max(0, TabSheet21->ClientHeight() - ScrollBox5->Top()));
  const int W = Width();
  const int E = W - largeur_dessin_fenetre;
  const int H = ScrollBox5->Height();
  // First the lefts the language table keeps in each language, which the
  // rules below read (Label24 for Label132, Memo4's neighbours).
  places_selon_langue(*this, langue_interface);

  // A fixed left of the language table is the designed window's: the column
  // the control stands in still moves it.
  std::vector<std::pair<TControl*, int>> decalages_langue;
  for (const RegleDisposition& r : regles_disposition()) {
    if (r.langue >= 0 && r.langue != langue_interface) continue;
    const LignePlace* selon_langue =
        r.propriete == Grandeur::Gauche ? place_par_langue(r.controle) : nullptr;
    if (selon_langue && selon_langue->base != BasePlace::Fixe) continue;
    TControl* c = controle(r.controle);
    if (!c) continue;
    if (r.page) {
      const TControl* page = controle(r.page);
      if (!page || !sur_page(c, page)) continue;
    }
    const auto d = dessin_.find(c);
    if (d == dessin_.end()) continue;
    // Each rule moves its control by what it moves at this size from the
    // designed window, so the design of every slice is kept at the design size.
    int maintenant = 0, au_dessin = 0;
    if (!evalue_regle(r, false, E, H, W, maintenant) || !evalue_regle(r, true, E, H, W, au_dessin))
      continue;
    const TRect& b = d->second.bornes;
    const int ecart = maintenant - au_dessin;
    if (selon_langue) {
      decalages_langue.emplace_back(c, ecart);
      continue;
    }
    switch (r.propriete) {
      case Grandeur::Gauche: c->SetLeft(b.Left + ecart); break;
      case Grandeur::Haut: place_haut(c, b.Top + ecart); break;
      case Grandeur::Largeur: c->SetWidth(std::max(0, b.Right - b.Left + ecart)); break;
      case Grandeur::Hauteur: c->SetHeight(std::max(0, b.Bottom - b.Top + ecart)); break;
    }
  }
  for (const SuitColonne& s : suivent_colonne_)
    s.controle->SetLeft(s.gauche + s.guide->Left() - s.gauche_guide);
  // Again, for the lefts that follow a control placed above (Memo4's neighbour).
  places_selon_langue(*this, langue_interface);
  for (const auto& [c, ecart] : decalages_langue) c->SetLeft(c->Left() + ecart);
  for (const SuitBas& s : suivent_bas_) place_haut(s.controle, s.haut + H - hauteur_dessin_photos);
  if (TControl* apercu = controle("PageControl4")) apercu->Repaint();
}

}  // namespace ostrel
