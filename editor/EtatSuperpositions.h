#pragma once
// State of the editor's overlays: the mannequin laid under the drawing, the
// superimposed drawings, the busts, and what is exchanged with the plug-ins.
#include <cstdint>
#include <string>

#include "editor/EtatEditeur.h"  // mannequin_affiche, profondeur_couleurs
#include "family/Langues.h"

namespace ostrel {

struct EtatSuperpositions {
  // How the last mannequin is shown: 1 reduced to 335 x 464, 2 full size, else not at all.
  std::int32_t forme_dernier_mannequin = 1;
  // The bank picture opened for editing, by its absolute path (empty: none); the
  // only file the mannequin save writes.
  std::string mannequin_a_modifier;
  // Layers in use: 1 is the main drawing alone, 10 the most.
  std::int32_t nombre_superpositions = 0;
  std::string projet_principal;
  // The gradient code last exchanged with the colour chart (9: red).
  std::int32_t code_degrade = 9;
  std::string chemin_image_transfert;
};
extern EtatSuperpositions etat_superpositions;

inline std::int32_t& forme_dernier_mannequin = etat_superpositions.forme_dernier_mannequin;
inline std::string& mannequin_a_modifier = etat_superpositions.mannequin_a_modifier;
inline std::int32_t& nombre_superpositions = etat_superpositions.nombre_superpositions;
inline std::string& projet_principal = etat_superpositions.projet_principal;
inline std::int32_t& code_degrade = etat_superpositions.code_degrade;
inline std::string& chemin_image_transfert = etat_superpositions.chemin_image_transfert;

// Every variable above back to its start value.
void reinitialise_etat_superpositions();

constexpr int MaxSuperpositions = 10;

// `chemin` with the current folder before it when it names no folder from the root.
std::string chemin_absolu(const std::string& chemin);

// The overlays' messages.
namespace textes_superpositions {
extern const Texte3 question_sauve_mannequin;
extern const Texte3 maximum_superpositions;
extern const Texte3 deja_principal;
extern const Texte3 question_efface_liste;
extern const Texte3 palette_bustes;
extern const Texte3 ecriture_impossible;
}  // namespace textes_superpositions

}  // namespace ostrel
