#pragma once
// The settings window's texts in French, English and Italian.
#include <span>

#include "family/Langues.h"

namespace ostrel {

struct TexteParametre {
  const char* cible;  // a component of the window; nullptr for the window's own caption
  bool bulle;         // the hint rather than the caption
  Texte3 texte;       // an empty text keeps the designed one in that language
};

std::span<const TexteParametre> textes_form2();

// Questions of "Supprimer", one per clean-up request.
extern const Texte3 questions_nettoyage[4];
// Shown in an empty password field that stands for the stored password.
extern const Texte3 mot_de_passe_enregistre;

}  // namespace ostrel
