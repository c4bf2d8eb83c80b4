#pragma once
// The placement rules of the main window's resize pass: each sets one
// property of one named control to a constant plus a sum of measures.
#include <cstdint>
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

// In the order of the pass: a rule that reads another control's edge comes
// after the rules that place that control.
const std::vector<RegleDisposition>& regles_disposition();

// The designed window: its outer width and the height of the photo box.
constexpr int largeur_dessin_fenetre = 1018;
constexpr int hauteur_dessin_photos = 621;

}  // namespace ostrel
