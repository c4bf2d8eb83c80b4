#include "family/DossiersProteges.h"

#include <cstdlib>
#include <filesystem>

#include "platform/win32/Paths.h"

namespace fs = std::filesystem;

namespace ostrel {

namespace {

std::string canonique(const std::string& p) {
  std::error_code ec;
  const fs::path c = fs::weakly_canonical(fs::path(p), ec);
  return ec ? std::string() : c.string();
}

// Folders of the system: the folder and everything in it is refused.
const char* const systeme_entier[] = {"/bin",  "/boot", "/dev", "/etc",  "/lib",  "/lib32",
                                      "/lib64", "/libx32", "/opt", "/proc", "/root", "/run",
                                      "/sbin", "/srv",  "/sys", "/usr",  "/var",  "/snap"};
// Folders that hold the users' own folders: refused themselves only.
const char* const systeme_seul[] = {"/home", "/media", "/mnt", "/tmp", "/lost+found"};

}  // namespace

std::string chemin_canonique_sans_lien(const std::string& chemin) {
  fs::path p(chemin);
  while (p.has_filename() == false && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  if (p.is_relative()) return {};
  const std::string nom = p.filename().string();
  if (nom.empty()) return p.root_path().string();
  if (nom == "." || nom == "..") return canonique(p.string());
  const std::string parent = canonique(p.parent_path().string());
  if (parent.empty()) return {};
  return (fs::path(parent) / nom).string();
}

bool est_dans(const std::string& dedans, const std::string& dossier) {
  if (dedans.empty() || dossier.empty()) return false;
  if (dedans == dossier) return true;
  const std::string d = dossier.back() == '/' ? dossier : dossier + "/";
  return dedans.compare(0, d.size(), d) == 0;
}

RefusDossier verifie_dossier_supprimable(const std::string& chemin, const std::string& texte_article,
                                         const std::string& installation) {
  const std::string cible = chemin_canonique_sans_lien(chemin);
  if (cible.empty() || cible == "/") return RefusDossier::Systeme;
  const std::string prog = canonique(installation);

  // Inside the program folder: its workbooks have their own delete command.
  if (est_dans(cible, prog)) {
    const fs::path relatif = fs::path(cible).lexically_relative(prog);
    auto it = relatif.begin();
    int niveaux = 0;
    bool sous_images = it != relatif.end() && *it == "Images";
    for (; it != relatif.end(); ++it) ++niveaux;
    return sous_images && niveaux >= 3 ? RefusDossier::DansClasseur : RefusDossier::Installation;
  }
  if (est_dans(prog, cible)) return RefusDossier::Installation;

  // The texts the original tested, kept as they were.
  if (cible.find("VELMORA") != std::string::npos) return RefusDossier::Installation;
  if (cible.find("Windows") != std::string::npos) return RefusDossier::Windows;
  if (texte_article.find("VELMORA") != std::string::npos) return RefusDossier::InstallationArticle;
  if (texte_article.find("Windows") != std::string::npos) return RefusDossier::Windows;

  if (const char* home = std::getenv("HOME"); home && *home) {
    const std::string h = canonique(home);
    if (est_dans(h, cible)) return RefusDossier::Systeme;
  }
  for (const char* s : systeme_entier)
    if (est_dans(cible, canonique(s)) || est_dans(cible, s)) return RefusDossier::Systeme;
  for (const char* s : systeme_seul)
    if (cible == s || cible == canonique(s)) return RefusDossier::Systeme;
  // The program's own places outside its folder: settings, waste, scratch.
  for (const std::string& propre :
       {win32::MapPath("C:\\poubelle"), win32::ConfigFolder(), win32::ScratchFolder(),
        win32::DrivesFolder()}) {
    const std::string c = canonique(propre);
    if (est_dans(cible, c) || est_dans(c, cible)) return RefusDossier::Systeme;
  }
  return RefusDossier::Aucun;
}

}  // namespace ostrel
