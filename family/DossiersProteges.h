#pragma once
// Which folders the folder delete of the workstation panes refuses, by their
// canonical paths (links are not followed for the folder itself).
#include <string>

namespace ostrel {

enum class RefusDossier {
  Aucun,
  DansClasseur,         // a workbook or a folder inside one: use the workbook delete
  Installation,         // the program folder, a parent of it, or its own folders
  InstallationArticle,  // the row's text names the installation
  Windows,              // a path naming "Windows"
  Systeme,              // the root, the home folder, a system folder, the waste folder
};

// `chemin` is the native full path of the folder to delete, `texte_article`
// the row's text as the pane shows it.
RefusDossier verifie_dossier_supprimable(const std::string& chemin, const std::string& texte_article,
                                         const std::string& installation);

}  // namespace ostrel
