/*
 * Decides whether the workstation panes may delete in or rename a folder. Paths are made canonical
 * first, then placed relative to the program folder: inside it the depth under Images decides, a
 * folder that holds it is refused, and elsewhere the text tests on path and row apply. A path that
 * cannot be made canonical is refused as if it were the program folder.
 */
#include "workbooks/ProtectionPoste.h"

#include <vector>

#include "family/Motifs.h"
#include "platform/win32/FolderChecks.h"

namespace ostrel {

namespace {

// The names of `dedans` below `dossier` (both canonical, `dedans` within it).
std::vector<std::string> noms_sous(const std::string& dedans, const std::string& dossier) {
  std::vector<std::string> noms;
  const std::string reste = dedans.size() > dossier.size() ? dedans.substr(dossier.size()) : std::string();
  std::size_t debut = 0;
  while (debut < reste.size()) {
    std::size_t fin = reste.find('/', debut);
    if (fin == std::string::npos) fin = reste.size();
    // Empty pieces are dropped, so the '/' that starts the remainder yields no name.
    if (fin > debut) noms.push_back(reste.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return noms;
}

// How deep below Images/<year>/<workbook> the path lies: -1 when not in a
// workbook, 0 for the workbook itself, 1 for what it holds directly...
int profondeur_classeur(const std::string& chemin, const std::string& prog) {
  // With the program in "/p", "/p/Images/2008/Ete" gives three names and depth 0, and
  // "/p/Images/2008/Ete/Photos" gives 1. The year folder has only two names and gives -1.
  const auto noms = noms_sous(chemin, prog);
  if (noms.size() < 3 || noms[0] != "Images") return -1;
  return static_cast<int>(noms.size()) - 3;
}

// The text tests the panes always made, on the path and then on the row.
RefusPoste textes(const std::string& chemin, const std::string& article) {
  // The order matters when both words occur: the path is judged before the row, and in each the
  // installation before Windows.
  if (contient(chemin, "VELMORA")) return RefusPoste::Installation;
  if (contient(chemin, "Windows")) return RefusPoste::Windows;
  if (contient(article, "VELMORA")) return RefusPoste::Installation;
  if (contient(article, "Windows")) return RefusPoste::Windows;
  return RefusPoste::Aucun;
}

}  // namespace

RefusPoste verifie_suppression_poste(const std::string& dossier, const std::string& article,
                                     const std::string& installation) {
  const std::string c = win32::CanonicalPath(dossier);
  const std::string prog = win32::CanonicalPath(installation);
  if (c.empty()) return RefusPoste::Installation;
  // Inside the program folder the path text is not tested, since the installation's own path may
  // hold the refused word; only the row is.
  if (win32::IsWithin(c, prog))
    return profondeur_classeur(c, prog) >= 0 ? textes("", article) : RefusPoste::Installation;
  if (win32::IsWithin(prog, c)) return RefusPoste::Installation;
  return textes(c, article);
}

RefusPoste verifie_renommage_poste(const std::string& cible, const std::string& ouvert,
                                   const std::string& article, const std::string& installation) {
  const std::string c = win32::CanonicalPathKeepingName(cible);
  const std::string o = win32::CanonicalPath(ouvert);
  const std::string prog = win32::CanonicalPath(installation);
  if (c.empty()) return RefusPoste::Installation;
  if (win32::IsWithin(c, prog)) {
    const int p = profondeur_classeur(c, prog);
    // Depth 0 is the workbook itself, which may have files deleted from it but is not renamed from
    // these panes.
    if (p == 0) return RefusPoste::Classeur;
    return p > 0 ? textes("", article) : RefusPoste::Installation;
  }
  if (win32::IsWithin(prog, c)) return RefusPoste::Installation;
  // The open folder is tested before the target, so its refusal is the one reported when both
  // would fail.
  if (const RefusPoste r = textes(o, ""); r != RefusPoste::Aucun) return r;
  return textes(c, article);
}

bool nom_dossier_simple(const std::string& nom) {
  if (nom.empty() || nom == "." || nom == "..") return false;
  // The unsigned type lets accented UTF-8 bytes through; as negative chars they would fall below
  // 0x20.
  for (unsigned char ch : nom)
    if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7f) return false;
  return true;
}

std::string joint(const std::string& dossier, const std::string& nom) {
  if (dossier.empty()) return nom;  // never "/name" at the root by accident
  if (dossier.back() == '/') return dossier + nom;
  return dossier + "/" + nom;
}

}  // namespace ostrel
