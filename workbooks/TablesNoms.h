#pragma once
// The name tables that the folder listings fill and many commands read.
#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

constexpr int taille_table_annees = 500;
constexpr int taille_table_classeurs = 1000;
constexpr int taille_table_fichiers = 4000;

struct TablesNoms {
  std::array<std::string, taille_table_annees> table_dossiers_images;
  std::int32_t nombre_dossiers_images = 0;
  std::array<std::string, taille_table_classeurs> table_classeurs;
  std::int32_t nombre_classeurs = 0;
  std::array<std::string, taille_table_fichiers> table_fichiers;
  std::int32_t nombre_fichiers = 0;
  std::array<std::string, taille_table_fichiers> table_fichiers_sauf_prov;
  std::int32_t nombre_fichiers_sauf_prov = 0;
  std::array<std::string, taille_table_fichiers> table_fichiers_bmp;
  std::int32_t nombre_fichiers_bmp = 0;
  std::array<std::string, taille_table_fichiers> table_images;
  std::int32_t nombre_images = 0;
};
extern TablesNoms tables_noms;

// The listings and their readers use the members under their own names.
inline std::array<std::string, taille_table_annees>& table_dossiers_images = tables_noms.table_dossiers_images;
inline std::int32_t& nombre_dossiers_images = tables_noms.nombre_dossiers_images;
inline std::array<std::string, taille_table_classeurs>& table_classeurs = tables_noms.table_classeurs;
inline std::int32_t& nombre_classeurs = tables_noms.nombre_classeurs;
inline std::array<std::string, taille_table_fichiers>& table_fichiers = tables_noms.table_fichiers;
inline std::int32_t& nombre_fichiers = tables_noms.nombre_fichiers;
inline std::array<std::string, taille_table_fichiers>& table_fichiers_sauf_prov = tables_noms.table_fichiers_sauf_prov;
inline std::int32_t& nombre_fichiers_sauf_prov = tables_noms.nombre_fichiers_sauf_prov;
inline std::array<std::string, taille_table_fichiers>& table_fichiers_bmp = tables_noms.table_fichiers_bmp;
inline std::int32_t& nombre_fichiers_bmp = tables_noms.nombre_fichiers_bmp;
inline std::array<std::string, taille_table_fichiers>& table_images = tables_noms.table_images;
inline std::int32_t& nombre_images = tables_noms.nombre_images;

// Each listing rebuilds its own table and count. The result is false when the
// folder held more names than the table can take (the rest is left out), so
// the caller can say so.

// Entries of "Images" without a dot, except "old"; ends in the program folder.
bool liste_dossiers_images();
// Workbook folders of the open year (names longer than 4 characters, folders
// only); ends in the program folder.
bool liste_classeurs();
// Regular files of the current folder except "prov.bmp" and "pstat7.000"; the folder stays.
bool liste_fichiers();
// Regular files except "prov.bmp"; the folder stays.
bool liste_fichiers_sauf_prov();
// "*.bmp" files except "prov.bmp"; ends in the program folder after a whole read.
bool liste_fichiers_bmp();
// Files whose lower-cased name holds "jpg" or "bmp", except "prov.bmp"; ends in the program folder.
bool liste_fichiers_images();

// Every table empty again.
void reinitialise_tables_noms();

}  // namespace ostrel
