#pragma once
// The provider presets the tool shares with the collection edition, and the
// tool's help and site addresses (settings).
#include <string>

#include "family/FournisseursSmtp.h"

namespace corriv {

using ostrel::NombreFournisseurs;
using ostrel::noms_fournisseurs;
using ostrel::serveur_fournisseur;

// The help page of the tool in `langue`, and the maker's site (settings).
std::string adresse_aide_corriv(int langue, int sujet);
std::string adresse_site_corriv();

}  // namespace corriv
