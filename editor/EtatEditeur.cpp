/*
 * Resets assign into the one object, so references to its fields stay valid.
 */
#include "editor/EtatEditeur.h"

namespace ostrel {

EtatEditeur etat_editeur;

void etat_editeur_depart() {
  EtatEditeur depart;
  // Saved before the assignment overwrites them.
  depart.limite_presse_papier_largeur = etat_editeur.limite_presse_papier_largeur;
  depart.limite_presse_papier_hauteur = etat_editeur.limite_presse_papier_hauteur;
  etat_editeur = std::move(depart);
}

void reinitialise_etat_editeur() { etat_editeur = {}; }

}  // namespace ostrel
