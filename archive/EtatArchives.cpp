/*
 * Holds the archive page's one shared state object, and the path, date and listing helpers that
 * its handlers build on. Paths are worked out again from the program folder at each call, so a
 * caller that needs a lasting one keeps its own copy.
 */
#include "archive/EtatArchives.h"


#include <cstdio>

#include "family/VidageDossier.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "shell/FolderHelpers.h"
#include "shell/Globales.h"

namespace ostrel {

EtatArchives etat_archives;

// Assigns into the existing object, so the header's reference aliases such as archive_ouverte stay
// bound to it.
void reinitialise_etat_archives() { etat_archives = EtatArchives{}; }

std::string dossier_travail() {
  return joint(joint(joint(dossier_installation, "Archives_R"), std::to_string(win32::Now().year)), "temp");
}

std::string dossier_annee_archives(const std::string& annee) {
  return joint(joint(dossier_installation, "Archives_E"), annee);
}

std::string texte_date(double date) {
  const win32::LocalTime t = win32::FromDateTime(date);
  char texte[40];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                t.second);
  return texte;
}

void vide_dossier_courant() {
  const std::string ici = dossier_courant();
  // The checks of the one emptying helper: never the program folder, a parent of it, or through a link.
  if (win32::DirectoryExists(ici)) prepare_dossier_vide(ici, dossier_installation);
  // Done even when nothing was emptied, so no caller is left inside the work folder.
  win32::SetCurrentDir(dossier_installation);
}

std::vector<std::string> fichiers_dossier(const std::string& dossier, bool sauf_pstat) {
  std::vector<std::string> noms;
  for (const win32::DirEntry& e : win32::ListFolder(dossier, "*", win32::ListKind::Files, false)) {
    if (e.name == "prov.bmp" || (sauf_pstat && e.name == "pstat7.000")) continue;
    noms.push_back(e.name);
  }
  return noms;
}

bool nom_image(const std::string& nom) {
  std::string bas = nom;
  // Only ASCII letters are lowered, and the match may fall anywhere: "Plan.JPG" and
  // "jpg_liste.txt" both pass.
  for (char& c : bas)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return bas.find("bmp") != std::string::npos || bas.find("jpg") != std::string::npos;
}


}  // namespace ostrel
