#pragma once
// What the workstation panes may rename or delete in: by canonical paths for
// the program folder (its own tree, and the folders that hold it), by the old
// text tests for the names of the maker's installation and of Windows.
#include <string>

namespace ostrel {

enum class RefusPoste {
  Aucun,
  Classeur,      // a workbook itself: the collections tab renames it
  Installation,  // the program folder, its parents, or its tree outside the workbooks
  Windows,       // a path or a name holding "Windows"
};

// Deleting files of the folder `dossier` (native), whose pane's selected row reads `article`.
// Inside the program folder only the files below Images/<year>/<workbook>/ may go.
RefusPoste verifie_suppression_poste(const std::string& dossier, const std::string& article,
                                     const std::string& installation);

// Renaming the folder `cible` (native) shown in the pane open on `ouvert`, whose row reads `article`.
// Inside the program folder only the folders below a workbook may be renamed.
RefusPoste verifie_renommage_poste(const std::string& cible, const std::string& ouvert,
                                   const std::string& article, const std::string& installation);

// A name typed for a folder is one path component: no separator, no "." or
// "..", no control character.
bool nom_dossier_simple(const std::string& nom);

// A folder and a name joined by one "/".
std::string joint(const std::string& dossier, const std::string& nom);

}  // namespace ostrel
