#pragma once
// The rules of received collections: which files are archives, the name a
// collection takes from its archive, the names a collection may have, and the
// folders that may receive one.
#include <string>

namespace lib_quindel {

// A file name ending in ".zip", whatever its case.
bool est_nom_zip(const std::string& chemin);
// The archive's bare name without ".zip", each "_", "-" and "." a blank.
std::string nom_collection_archive(const std::string& chemin);

enum class VerdictCollection { Acceptee, Vide, Reservee, TropCourte, Tirets, Interdite };

// A name typed in the naming panel: not empty, not "Utilisateur", 8 characters
// at least, no "-" or "_", nothing that leaves the year folder.
VerdictCollection verifie_nom_collection_saisi(const std::string& nom);
// The same rules for a name taken from an archive (it holds no "-" or "_").
VerdictCollection verifie_nom_import(const std::string& nom);

// `dossier` is a direct child of `images` (both compared canonical) with a four-digit name.
bool est_dossier_annee(const std::string& dossier, const std::string& images);

}  // namespace lib_quindel
