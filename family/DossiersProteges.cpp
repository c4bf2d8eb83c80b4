#include "family/DossiersProteges.h"

#include <cstdlib>

#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"

namespace ostrel {

namespace {

using win32::IsWithin;

std::string canonique(const std::string& p) { return win32::CanonicalPath(p); }

// How many names `dedans` has below `dossier`, and whether the first is "Images".
int niveaux_sous(const std::string& dedans, const std::string& dossier, bool& sous_images) {
  const std::string reste = dedans.size() > dossier.size() ? dedans.substr(dossier.size()) : std::string();
  int niveaux = 0;
  sous_images = false;
  std::size_t debut = 0;
  while (debut < reste.size()) {
    std::size_t fin = reste.find('/', debut);
    if (fin == std::string::npos) fin = reste.size();
    if (fin > debut) {
      if (niveaux == 0) sous_images = reste.compare(debut, fin - debut, "Images") == 0;
      ++niveaux;
    }
    debut = fin + 1;
  }
  return niveaux;
}

// Folders of the system: the folder and everything in it is refused.
const char* const systeme_entier[] = {"/bin",  "/boot", "/dev", "/etc",  "/lib",  "/lib32",
                                      "/lib64", "/libx32", "/opt", "/proc", "/root", "/run",
                                      "/sbin", "/srv",  "/sys", "/usr",  "/var",  "/snap"};
// Folders that hold the users' own folders: refused themselves only.
const char* const systeme_seul[] = {"/home", "/media", "/mnt", "/tmp", "/lost+found"};

}  // namespace

RefusDossier verifie_dossier_supprimable(const std::string& chemin, const std::string& texte_article,
                                         const std::string& installation) {
  const std::string cible = win32::CanonicalPathKeepingName(chemin);
  if (cible.empty() || cible == "/") return RefusDossier::Systeme;
  const std::string prog = canonique(installation);

  // Inside the program folder: its workbooks have their own delete command.
  if (IsWithin(cible, prog)) {
    bool sous_images = false;
    const int niveaux = niveaux_sous(cible, prog, sous_images);
    return sous_images && niveaux >= 3 ? RefusDossier::DansClasseur : RefusDossier::Installation;
  }
  if (IsWithin(prog, cible)) return RefusDossier::Installation;

  // The texts the original tested, kept as they were.
  if (cible.find("VELMORA") != std::string::npos) return RefusDossier::Installation;
  if (cible.find("Windows") != std::string::npos) return RefusDossier::Windows;
  if (texte_article.find("VELMORA") != std::string::npos) return RefusDossier::InstallationArticle;
  if (texte_article.find("Windows") != std::string::npos) return RefusDossier::Windows;

  if (const char* home = std::getenv("HOME"); home && *home) {
    const std::string h = canonique(home);
    if (IsWithin(h, cible)) return RefusDossier::Systeme;
  }
  for (const char* s : systeme_entier)
    if (IsWithin(cible, canonique(s)) || IsWithin(cible, s)) return RefusDossier::Systeme;
  for (const char* s : systeme_seul)
    if (cible == s || cible == canonique(s)) return RefusDossier::Systeme;
  // The program's own places outside its folder: settings, waste, scratch.
  for (const std::string& propre :
       {win32::MapPath("C:\\poubelle"), win32::ConfigFolder(), win32::ScratchFolder(),
        win32::DrivesFolder()}) {
    const std::string c = canonique(propre);
    if (IsWithin(cible, c) || IsWithin(c, cible)) return RefusDossier::Systeme;
  }
  return RefusDossier::Aucun;
}

}  // namespace ostrel
