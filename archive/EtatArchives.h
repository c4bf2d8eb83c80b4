#pragma once
// Globals of the archive page: the archives of the selected year, the open
// archive and what it held when it was opened, and the values of TForm5.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "archive/ReconstructionArchive.h"
#include "family/Motifs.h"

#include "workbooks/Classeurs.h"

namespace ostrel {

constexpr int taille_table_archives = 500;
constexpr int archives_listees_max = 499;

struct InfosArchive {
  std::int32_t nombre_a_archiver = 0;
  std::int32_t volume_ko = 0;
  std::int32_t secondes_estimees = 0;
  std::string nom_archive;
  std::string nom_classeur;
};

struct EtatArchives {
  std::array<std::string, taille_table_archives> table_archives;
  std::int32_t selection_poste = 0;
  std::int32_t mode_renommage = 0;
  std::int32_t fichiers_coches = 0;
  std::int32_t accord_archive = 1;
  InfosArchive infos_archive;
  // The open archive: its name, and the file and the work folder fixed when it
  // was opened (a rebuild after midnight on 31 December still finds both).
  std::string archive_ouverte;
  std::string chemin_archive_ouverte;
  std::string dossier_travail_ouvert;
  // What the archive held when it was unpacked, and the names "Ajout" brought in.
  std::vector<EntreeOuverte> entrees_ouvertes;
  std::set<std::string> ajouts_archive;
  // The sub-folders of the work folder that unpacking the open archive made:
  // closing it removes them, so that the next archive finds none of its files.
  std::vector<std::string> dossiers_deballes;
  // How deep the year refresh runs: it runs itself again once at most.
  int niveau_annee = 0;
};
extern EtatArchives etat_archives;

inline std::array<std::string, taille_table_archives>& table_archives = etat_archives.table_archives;
inline std::int32_t& selection_poste = etat_archives.selection_poste;
inline std::int32_t& mode_renommage = etat_archives.mode_renommage;
inline std::int32_t& fichiers_coches = etat_archives.fichiers_coches;
inline std::int32_t& accord_archive = etat_archives.accord_archive;
inline InfosArchive& infos_archive = etat_archives.infos_archive;
inline std::string& archive_ouverte = etat_archives.archive_ouverte;

// Puts the page's globals back to their start values.
void reinitialise_etat_archives();

// The work folder of the calendar year: <program folder>/Archives_R/<year>/temp.
std::string dossier_travail();
// The year folder of the archives: <program folder>/Archives_E/<year>.
std::string dossier_annee_archives(const std::string& annee);
// A file's date as the lists show it: day/month/year hours:minutes:seconds.
std::string texte_date(double date);
// Deletes the plain files of the current folder but "prov.bmp" (the current
// folder must be the one the caller just entered, never the program folder or
// one of its parents), then makes the program folder current.
void vide_dossier_courant();

// The plain files of `dossier` in the listing order, "prov.bmp" left out (and
// "pstat7.000" too with sauf_pstat), without the tables' cap.
std::vector<std::string> fichiers_dossier(const std::string& dossier, bool sauf_pstat);
// Whether the lower-cased name holds "bmp" or "jpg".
bool nom_image(const std::string& nom);


}  // namespace ostrel
