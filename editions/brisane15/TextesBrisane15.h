#pragma once
// The earlier build's own texts, in three languages.
#include "family/Langues.h"

namespace ostrel::textes_brisane15 {

extern const Texte3 limite_fichiers;
extern const Texte3 titre_limite;
extern const Texte3 question_restauration;
extern const Texte3 titre_restauration;

}  // namespace ostrel::textes_brisane15
