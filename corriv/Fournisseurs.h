#pragma once
// The sixteen provider presets and the servers they stand for (settings).
#include <string>

namespace corriv {

constexpr int NombreFournisseurs = 16;
extern const char* const noms_fournisseurs[NombreFournisseurs];
// The outgoing server of preset `k`; OSTREL_SMTP_<k> replaces it.
std::string serveur_fournisseur(int k);
// The help page of the tool in `langue`, and the maker's site (settings).
std::string adresse_aide_corriv(int langue, int sujet);
std::string adresse_site_corriv();

}  // namespace corriv
