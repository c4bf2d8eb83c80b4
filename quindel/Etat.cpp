/*
 * Holds the state shared by successive openings of the window, and builds from it the paths, file
 * lists and recent-archive records. The folder paths all hang from dossier_installation and
 * annee_du_jour, so both must be set before any of them is asked for. The file lists share one
 * filter, while the two rings of archive paths are filled by enregistre and written out by
 * ecrit_liste_archives.
 */
#include "quindel/Etat.h"

#include "family/ImageStore.h"
#include "family/Langues.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/win32/StoreFile.h"

namespace lib_quindel {

EtatQuindel etat;

int Anneau::enregistre(const std::string& chemin) {
  // A path too long for its slot is not entered, never cut.
  if (chemin.empty() || chemin.size() >= LargeurChemin) return -1;
  for (int k = 0; k <= compteur && k < Emplacements; ++k)
    if (chemins[k] == chemin) return -1;
  // The counter moves on before the path is stored, so from its starting value of 0 the first path
  // goes into slot 1. After slot 14 it returns to 0, and later paths replace the oldest ones.
  compteur = compteur >= Emplacements - 1 || compteur < 0 ? 0 : compteur + 1;
  chemins[compteur] = chemin;
  return compteur;
}

std::string chemin_programme(const EtatQuindel& e, const std::string& relatif) {
  return e.dossier_installation + "/" + relatif;
}

std::string annee_courante(const EtatQuindel& e) { return std::to_string(e.annee_du_jour); }

std::string annee_archives(const EtatQuindel& e) { return chemin_programme(e, "Archives_E/" + annee_courante(e)); }

std::string dossier_reception(const EtatQuindel& e) {
  return chemin_programme(e, "Archives_R/" + annee_courante(e) + "/temp");
}

namespace {

std::vector<std::string> fichiers(const std::string& dossier, const char* masque,
                                  std::initializer_list<const char*> exclus) {
  std::vector<std::string> noms;
  for (const auto& d : win32::ListFolder(dossier, masque, win32::ListKind::Files)) {
    bool garde = !win32::IsHiddenName(d.name);
    for (const char* x : exclus)
      if (d.name == x) garde = false;
    if (!garde) continue;
    noms.push_back(d.name);
    // Names left out do not count towards the limit. compte_dessins relies on this list too, so
    // its answer stops at MaxNoms.
    if (static_cast<int>(noms.size()) >= MaxNoms) break;
  }
  return noms;
}

}  // namespace

std::vector<std::string> liste_fichiers_dossier(const std::string& dossier) {
  return fichiers(dossier, "*", {"prov.bmp", "pstat7.000"});
}

std::vector<std::string> liste_fichiers_sources(const std::string& dossier, const std::string& prefixe) {
  std::vector<std::string> r;
  for (const auto& n : fichiers(dossier, "*", {"prov.bmp", "pstat7.000", "clients.inf"})) r.push_back(prefixe + n);
  return r;
}

std::vector<std::string> liste_collections(const std::string& dossier) {
  std::vector<std::string> noms;
  // Only folders: a file without a dot in its name is no collection.
  for (const auto& d : win32::ListFolder(dossier, "*", win32::ListKind::Folders)) {
    if (d.name == "old" || d.name.find('.') != std::string::npos) continue;
    noms.push_back(d.name);
    if (static_cast<int>(noms.size()) >= MaxNoms) break;
  }
  return noms;
}

int compte_dessins(const std::string& dossier) {
  return static_cast<int>(fichiers(dossier, "*.bmp", {"prov.bmp", "pstat7.000"}).size());
}

bool ecrit_liste_archives(const EtatQuindel& e) {
  constexpr std::size_t Taille = 4196;
  bool ok = true;
  for (auto [anneau, nom] : {std::pair{&e.archives_recentes_export, "pellago.inf"},
                             std::pair{&e.archives_recentes_import, "pellago1.inf"}}) {
    // Read first: the picture library's counters and the unused bytes stay as they were.
    ostrel::ImageStore record(Taille);
    const std::string chemin = chemin_programme(e, nom);
    // The result is not tested: a failed read does not prevent the write below.
    win32::ReadStore(chemin, record.data(), Taille);
    record.set_entier(0, ostrel::langue_interface);
    for (int k = 0; k < Anneau::Emplacements; ++k) {
      // The file follows the order in which a new ring fills: place 0 takes slot 1, place 13 takes
      // slot 14 and place 14 takes slot 0. The last place starts at byte 3932 and ends at 4192,
      // within Taille.
      const int slot = k < Anneau::Emplacements - 1 ? k + 1 : 0;
      const std::size_t o = 292 + Anneau::LargeurChemin * k;
      record.efface(o, Anneau::LargeurChemin);
      record.set_chemin(o, Anneau::LargeurChemin, anneau->chemins[slot]);
    }
    // The write stands before ok in the condition, so a failure on the first file does not keep
    // the second from being written.
    ok = win32::WriteStore(chemin, record.data(), Taille) && ok;
  }
  return ok;
}

}  // namespace lib_quindel
