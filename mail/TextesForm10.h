#pragma once
// The large-volume window's texts in French, English and Italian: its
// parameters and construction sections and its bottom buttons.
#include <span>

#include "family/Langues.h"

namespace ostrel {

struct TexteForm10 {
  const char* cible;  // a component of the window; nullptr for the window's own caption
  bool bulle;         // the hint rather than the caption
  Texte3 texte;
};

std::span<const TexteForm10> textes_form10();

// Left of the value labels that follow Label222 and Label226, by language.
extern const int gauche_label223[3];
extern const int gauche_label227[3];

namespace messages_form10 {

// The large-volume window's messages.
extern const Texte3 dossier_impossible,
    paquets_impossibles,
    copie_impossible,
    deja_present,
    trop_gros,
    avant_paquetage,
    date_invalide,
    envoi_fait,
    sur,
    succes;

}  // namespace messages_form10

}  // namespace ostrel
