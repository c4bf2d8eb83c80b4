/*
 * Moves the shared donnees_echange record to and from donnees.inf, whole or as a prefix of the
 * given length; the full write alone reports its result.
 */
#include "shell/stores/FichierDonnees.h"

#include "family/DonneesEchange.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "donnees.inf";
}

void lecture_donnees() { donnees_echange.lit(NomFichier); }

bool sauvegarde_donnees() { return donnees_echange.ecrit(NomFichier); }

void lecture_donnees_prefixe(std::size_t longueur) { donnees_echange.lit_prefixe(NomFichier, longueur); }

void sauvegarde_donnees_prefixe(std::size_t longueur) {
  donnees_echange.ecrit_prefixe(NomFichier, longueur);
}

}  // namespace ostrel
