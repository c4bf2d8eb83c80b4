/*
 * Lists folders into the tables of the shared state, through one helper for files and one for
 * names without a dot. Each scan replaces its table and then sets the count from it. Four scans
 * share fichiers_choisis, and liste_images_bmp shares nombre_fichiers with liste_fichiers, so a
 * caller must use a result before the next scan overwrites it.
 */
#include "pellago/Scanners.h"

#include <initializer_list>

#include "family/Motifs.h"
#include "family/VidageDossier.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win32/Listing.h"

namespace lib_pellago {

namespace {

using ostrel::contient;

// The comparison is exact, case included: "Prov.bmp" is not excluded by "prov.bmp".
bool exclu(const std::string& nom, std::initializer_list<const char*> exclus) {
  for (const char* x : exclus)
    if (nom == x) return true;
  return false;
}

// Exclusions and the garde filter come before the limit, so refused names use up none of the
// MaxFichiers places.
template <class Garde>
std::vector<std::string> fichiers(const std::string& dossier, const char* masque,
                                  std::initializer_list<const char*> exclus, Garde garde) {
  std::vector<std::string> noms;
  for (const auto& d : win32::ListFolder(dossier, masque, win32::ListKind::Files)) {
    if (exclu(d.name, exclus) || !garde(d.name)) continue;
    noms.push_back(d.name);
    if (static_cast<int>(noms.size()) >= MaxFichiers) break;
  }
  return noms;
}

const auto tout = [](const std::string&) { return true; };

void vers_choisis(EtatPellago& e, std::vector<std::string> noms) {
  e.fichiers_choisis = std::move(noms);
  // Counted from the member, because noms has been moved from by now.
  e.nombre_choisis = static_cast<std::int32_t>(e.fichiers_choisis.size());
}

std::vector<std::string> dossiers(const std::string& dossier, int maximum) {
  std::vector<std::string> noms;
  for (const auto& d : win32::ListFolder(dossier, "*", win32::ListKind::Both)) {
    // The dot test drops "." and ".." as well as names with an extension; a plain file without a
    // dot is kept, since both kinds are listed.
    if (d.name == "old" || contient(d.name, ".")) continue;
    if (static_cast<int>(noms.size()) >= maximum) break;
    noms.push_back(d.name);
  }
  return noms;
}

}  // namespace

void liste_fichiers(EtatPellago& e, const std::string& dossier) {
  e.fichiers_dossier = fichiers(dossier, "*.*", {"prov.bmp", "pstat7.000", "prog.inf"}, tout);
  e.nombre_fichiers = static_cast<std::int32_t>(e.fichiers_dossier.size());
}

void liste_tous_fichiers(EtatPellago& e, const std::string& dossier) {
  vers_choisis(e, fichiers(dossier, "*.*", {"prov.bmp", "pstat7.000"}, tout));
}

void liste_jpg(EtatPellago& e, const std::string& dossier) {
  vers_choisis(e, fichiers(dossier, "*.jpg", {"prov.bmp", "pstat7.000"}, tout));
}

void liste_raw(EtatPellago& e, const std::string& dossier) {
  vers_choisis(e, fichiers(dossier, "*.raw", {"prov.bmp", "pstat7.000"}, tout));
}

void liste_videos(EtatPellago& e, const std::string& dossier) {
  vers_choisis(e, fichiers(dossier, "*.*", {"prov.bmp", "pstat7.000"}, [](const std::string& nom) {
                 // Lowering the case first lets "CLIP.AVI" pass. The letters may stand anywhere in
                 // the name, so "removed.txt" passes too, through "mov".
                 const std::string bas = LowerCase(nom);
                 return contient(bas, "avi") || contient(bas, "mpg") || contient(bas, "wmv") ||
                        contient(bas, "mov");
               }));
}

// prefixe_source must be set before the call: with "Images/2025/", the file "a.bmp" is entered as
// "Images/2025/a.bmp".
void liste_images_bmp(EtatPellago& e, const std::string& dossier) {
  e.images_bmp.clear();
  for (const auto& nom : fichiers(dossier, "*.bmp", {"prov.bmp", "pstat7.000"}, tout))
    e.images_bmp.push_back(e.prefixe_source + nom);
  e.nombre_fichiers = static_cast<std::int32_t>(e.images_bmp.size());
}

void liste_collections(EtatPellago& e, const std::string& dossier) {
  e.collections = dossiers(dossier, MaxCollections);
  e.nombre_collections = static_cast<std::int32_t>(e.collections.size());
}

void liste_dossiers_images(EtatPellago& e) {
  e.dossiers_images = dossiers(chemin_programme(e, "Images"), MaxDossiersImages);
  e.nombre_dossiers_images = static_cast<std::int32_t>(e.dossiers_images.size());
}

// Works on the disk alone: the tables and counts of the state keep the names listed earlier.
bool vide_dossier(const EtatPellago& e, const std::string& dossier) {
  return ostrel::prepare_dossier_vide(dossier, e.dossier_installation);
}

}  // namespace lib_pellago
