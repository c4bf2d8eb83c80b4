/*
 * Gives the native paths of the fixed work folders and empties a folder on request. The order
 * matters: the folder is created, then checked, and deletion starts only once the check has
 * passed.
 */
#include "family/VidageDossier.h"

#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Listing.h"
#include "platform/win32/Paths.h"

namespace ostrel {

namespace {

// Keeps a lone "/", while "/a/b//" becomes "/a/b".
std::string sans_barre(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::string dossier_prov() { return sans_barre(win32::MapPath("C:\\PROV")); }
std::string dossier_poubelle() { return sans_barre(win32::MapPath("C:\\poubelle")); }
std::string dossier_poubelle_test() { return sans_barre(win32::MapPath("C:\\poubelle\\test")); }

bool prepare_dossier_vide(const std::string& dossier, const std::string& installation) {
  // An empty or relative path is refused before the disk is touched.
  if (dossier.empty() || dossier[0] != '/') return false;
  win32::EnsureParentFolder(dossier);
  win32::ForceDirectories(dossier);
  if (!win32::IsOnlyFolderMeant(dossier, installation)) return false;
  for (const win32::DirEntry& e : win32::ListFolder(dossier, "*", win32::ListKind::Files, false)) {
    if (e.name == "prov.bmp") continue;
    win32::DeleteFile(dossier + "/" + e.name);
  }
  return true;
}

}  // namespace ostrel
