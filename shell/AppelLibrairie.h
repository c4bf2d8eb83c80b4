#pragma once
// How the main program hands over to an import/export library.
#include <cstdint>
#include <functional>
#include <string>

namespace ostrel {

// Modes of the exchange record: the tab the library opens on.
constexpr std::int32_t mode_import = 1;
constexpr std::int32_t mode_export = 2;
constexpr std::int32_t mode_export_dessin = 4;

// A library's single export: shows its window modally, returns when it is closed.
using EntreeLibrairie = void (*)(std::int32_t);

// The exports the main window calls. The program that links the libraries sets
// them; tests put doubles there. A null entry is a library this build lacks.
struct EntreesLibrairies {
  EntreeLibrairie pellago = nullptr;
  EntreeLibrairie quindel = nullptr;
};
extern EntreesLibrairies entrees_librairies;

// Makes the program folder current, writes the exchange record with `mode`
// (and, in mode 4, the drawing's path; an empty one leaves the record's), calls the library's export with
// `argument`, and makes the program folder current again. False when the
// library was not called (a path the record cannot hold, said to the user).
bool appel_librairie(std::int32_t mode, const std::string& chemin_dessin,
                     const std::function<void(int)>& exportation, std::int32_t argument = 0);

}  // namespace ostrel
