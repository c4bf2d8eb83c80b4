#pragma once
// Excel sheets: reading the first sheet of a workbook (Excel 97 to 2003, through
// freexl) and writing a workbook of string cells in the Excel 97 format.
// Paths are spelled as the program spells them (they go through MapPath).
#include <optional>
#include <string>
#include <vector>

#include "platform/excel/Export.h"

namespace excel {

// One row of cell texts, left to right; an empty cell is an empty string.
using Ligne = std::vector<std::string>;
using Feuille = std::vector<Ligne>;

// The cells of sheet `index` as UTF-8 texts, without the empty cells that end a row (numbers in their shortest form,
// dates as yyyy-mm-dd). Nothing when the file is missing, is not a workbook or
// has no such sheet. The file is only read, never rewritten.
EXCEL_API std::optional<Feuille> lit_feuille_xls(const std::string& chemin, unsigned index = 0);

// Writes `lignes` as the single sheet `nom_feuille` of a new workbook at
// `chemin`, every cell a string (a text starting with "=" stays text; a text is
// cut at 8,000 characters, far beyond a name or an address). The file
// appears whole or not at all; false (errno tells why) when it could not be written.
EXCEL_API bool ecrit_feuille_xls(const std::string& chemin, const Feuille& lignes,
                                 const std::string& nom_feuille = "Feuil1");

// The bytes ecrit_feuille_xls writes; empty when the sheet is too large for one
// Excel 97 sheet (65,536 rows, 256 columns) or for the workbook's layout.
EXCEL_API std::string classeur_xls(const Feuille& lignes, const std::string& nom_feuille);

}  // namespace excel
