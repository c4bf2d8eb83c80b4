/*
 * Turns folder listings into the fixed-size name tables of tables_noms. Each listing picks a
 * folder and a name test, and remplit empties the table, copies the names that pass and sets the
 * count. The file listings read the current folder, so the caller must set it first, while the
 * year and workbook listings walk there themselves from dossier_installation.
 */
#include "workbooks/TablesNoms.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "platform/vcl/SysUtils.h"
#include "workbooks/NomClasseur.h"

namespace ostrel {

// The references in the header are bound to the members of this object, so a reset has to assign
// into it and not replace it.
TablesNoms tables_noms;

namespace {

// Fills `table` with the kept names of `entrees`, leaving its last slot empty;
// a build may keep fewer (`limite` names, 0: the table's size).
template <std::size_t N>
bool remplit(std::array<std::string, N>& table, std::int32_t& nombre,
             const std::vector<win32::DirEntry>& entrees,
             const std::function<bool(const std::string&)>& garde, int limite = 0) {
  // Every slot is cleared first, so a shorter listing leaves no names of a longer earlier one
  // behind the count.
  for (auto& s : table) s.clear();
  const std::int32_t plafond = limite > 0 && limite < static_cast<int>(N) - 1 ? limite : static_cast<std::int32_t>(N) - 1;
  std::int32_t n = 0;
  for (const win32::DirEntry& e : entrees) {
    if (!garde(e.name)) continue;
    // Tested after garde, so refused names use no room. With 500 slots, 499 kept names give true;
    // a 500th gives false with nombre at 499.
    if (n >= plafond) {
      nombre = n;
      return false;
    }
    table[n++] = e.name;
  }
  nombre = n;
  return true;
}

// The dot test also drops "." and "..". "2008" passes and "notes.txt" does not; "old" is matched
// in that exact case.
bool dossier_garde(const std::string& nom) {
  return nom != "old" && nom.find('.') == std::string::npos;
}

std::vector<win32::DirEntry> fichiers_courants(const char* masque) {
  return win32::ListFolder(".", masque, win32::ListKind::Files, false);
}

}  // namespace

bool liste_dossiers_images() {
  win32::SetCurrentDir(dossier_installation);
  // The result of the return expression is computed before retour is destroyed, so the listing
  // still reads Images.
  RetourDossierProgramme retour;
  win32::SetCurrentDir("Images");
  return remplit(table_dossiers_images, nombre_dossiers_images,
                 win32::ListFolder(".", "*.*", win32::ListKind::Both, true), dossier_garde);
}

bool liste_classeurs() {
  win32::SetCurrentDir(dossier_installation);
  RetourDossierProgramme retour;
  win32::SetCurrentDir("Images");
  // Each step is relative to the one before, so the order program folder, Images, year matters.
  // The length test below refuses a name of 4 characters and keeps one of 5.
  win32::SetCurrentDir(annee_courante);
  // A workbook is a folder: a plain file of the year folder is no workbook.
  // Its name's length is counted in characters, as the name rules count it.
  return remplit(table_classeurs, nombre_classeurs, win32::ListFolder(".", "*.*", win32::ListKind::Folders, true),
                 [](const std::string& n) { return dossier_garde(n) && longueur_caracteres(n) > 4; },
                 forme_edition().limites.classeurs);
}

bool liste_fichiers() {
  return remplit(table_fichiers, nombre_fichiers, fichiers_courants("*.*"),
                 [](const std::string& n) { return n != "prov.bmp" && n != "pstat7.000"; },
                 forme_edition().limites.fichiers);
}

// No edition limit is passed here, so up to 3999 names are kept even where liste_fichiers stops
// earlier.
bool liste_fichiers_sauf_prov() {
  return remplit(table_fichiers_sauf_prov, nombre_fichiers_sauf_prov, fichiers_courants("*.*"),
                 [](const std::string& n) { return n != "prov.bmp"; });
}

bool liste_fichiers_bmp() {
  const bool entier = remplit(table_fichiers_bmp, nombre_fichiers_bmp, fichiers_courants("*.bmp"),
                              [](const std::string& n) { return n != "prov.bmp"; }, forme_edition().limites.fichiers_bmp);
  // After a cut listing the current folder stays the one that was read, so relative paths used
  // next depend on the result.
  if (entier) win32::SetCurrentDir(dossier_installation);
  return entier;
}

bool liste_fichiers_images() {
  RetourDossierProgramme retour;
  return remplit(table_images, nombre_images, fichiers_courants("*.*"), [](const std::string& n) {
    if (n == "prov.bmp") return false;
    // The letters may stand anywhere in the name: "PHOTO.JPG" passes, "photo.jpeg" does not.
    const std::string m = LowerCase(n);
    return m.find("jpg") != std::string::npos || m.find("bmp") != std::string::npos;
  }, forme_edition().limites.images);
}

void reinitialise_tables_noms() { tables_noms = {}; }

}  // namespace ostrel
