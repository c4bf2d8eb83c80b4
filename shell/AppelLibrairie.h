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

// Makes the program folder current, writes the exchange record with `mode`
// (and, in mode 4, the drawing's path), calls the library's export with one
// integer, and makes the program folder current again.
void appel_librairie(std::int32_t mode, const std::string& chemin_dessin,
                     const std::function<void(int)>& exportation);

}  // namespace ostrel
