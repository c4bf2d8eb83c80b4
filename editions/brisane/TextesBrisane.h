#pragma once
// The collection edition's own wording: collections for workbooks, its name in
// the title and the message titles, and its messages.
#include <span>

#include "family/Langues.h"
#include "family/TextesEdition.h"
#include "shell/TextesForm1.h"
#include "shell/TextesForm2.h"

namespace ostrel::textes_brisane {

std::span<const LigneTexte> lignes_fenetre();
std::span<const TexteRemplace> remplaces();
std::span<const TexteParametre> lignes_reglages();

extern const Texte3 titre_message;          // "Message de BRISANE"
extern const Texte3 titre_message_espaces;  // " Message de BRISANE ", "Message of BRISANE ", ...
extern const Texte3 titre_limite;           // the 499-file cap's title
extern const Texte3 limite_fichiers;        // the 499-file cap
extern const Texte3 aucune_collection;      // delete without a selected collection
extern const Texte3 lecteur_absent;         // the archive page's drive information
extern const Texte3 piece_volumineuse;      // Label11 of the settings window

}  // namespace ostrel::textes_brisane
