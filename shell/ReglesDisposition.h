#pragma once
// The placement rules of the main window's resize pass: each sets one
// property of one named control to a constant plus a sum of measures.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ostrel {

enum class Grandeur : std::uint8_t { Gauche, Haut, Largeur, Hauteur };

enum class Mesure : std::uint8_t {
  Aucune,
  E,  // the window's extra width over its design width
  H,  // the height of the photo scroll box ScrollBox5
  W,  // the window's outer width
  Gauche, Haut, Largeur, Hauteur, Droite, Bas,  // of the control named in the term
  Caracteres,  // the number of characters of that control's caption
};

// num * (measure / den), the division truncated toward zero.
struct Terme {
  Mesure mesure = Mesure::Aucune;
  const char* controle = nullptr;
  int num = 1;
  int den = 1;
};

struct RegleDisposition {
  const char* controle;
  Grandeur propriete;  // what the rule sets
  int constante;
  Terme termes[3];
  // The page the control must lie on for the rule to apply (nullptr: anywhere).
  const char* page = nullptr;
  int langue = -1;  // the rule holds for this interface language only (-1: any)
  // The constant of the designed window (French): what the window's own
  // design of the control stands for.
  int constante_dessin = 0;
};

// How each page writes its rules, in the slice that owns the page.
namespace disposition {

using P = Grandeur;
using Nc = std::pair<const char*, int>;  // a control and its constant

inline constexpr Terme e(int k) { return {Mesure::E, nullptr, 1, k}; }
inline constexpr Terme h{Mesure::H, nullptr, 1, 1};
inline constexpr Terme w{Mesure::W, nullptr, 1, 1};
inline constexpr Terme gauche(const char* n) { return {Mesure::Gauche, n, 1, 1}; }
inline constexpr Terme haut(const char* n) { return {Mesure::Haut, n, 1, 1}; }
inline constexpr Terme largeur(const char* n, int num = 1, int den = 1) {
  return {Mesure::Largeur, n, num, den};
}
inline constexpr Terme droite(const char* n) { return {Mesure::Droite, n, 1, 1}; }
inline constexpr Terme bas(const char* n) { return {Mesure::Bas, n, 1, 1}; }

class Table {
 public:
  explicit Table(std::vector<RegleDisposition>& r) : r_(r) {}
  void page(const char* p) { page_ = p; }
  // property = c + terms, for each control and its c.
  void plus(P p, std::initializer_list<Nc> l, std::initializer_list<Terme> t) {
    for (const Nc& n : l) une(n.first, p, n.second, t);
  }
  // property = terms - c.
  void moins(P p, std::initializer_list<Nc> l, std::initializer_list<Terme> t) {
    for (const Nc& n : l) une(n.first, p, -n.second, t);
  }
  void une(const char* nom, P p, int c, std::initializer_list<Terme> t, int langue = -1,
           int c_dessin = 0) {
    RegleDisposition regle{nom, p, c, {}, page_, langue, langue < 0 ? c : c_dessin};
    int i = 0;
    for (const Terme& x : t) regle.termes[i++] = x;
    r_.push_back(regle);
  }

 private:
  std::vector<RegleDisposition>& r_;
  const char* page_ = nullptr;
};

}  // namespace disposition

// In the order of the pass: a rule that reads another control's edge comes
// after the rules that place that control.
const std::vector<RegleDisposition>& regles_disposition();

// The designed window: its outer width and the height of the photo box.
constexpr int largeur_dessin_fenetre = 1018;
constexpr int hauteur_dessin_photos = 621;

}  // namespace ostrel
