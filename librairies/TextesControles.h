#pragma once
// The texts of a library's window as a table: the caption or hint of each
// control, by its name, in the three languages.
#include <vector>

#include "family/Langues.h"

class TComponent;

namespace lib_commun {

enum class Propriete { Legende, Bulle };
struct TexteControle {
  const char* nom;
  Propriete propriete;
  ostrel::Texte3 texte;
};

// Sets every text of the window the table holds for `langue`; a row the
// language leaves unset keeps the text the control had.
void applique_textes(TComponent* fenetre, const std::vector<TexteControle>& table, int langue);

}  // namespace lib_commun
