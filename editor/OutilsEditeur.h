#pragma once
// The picture editor's tool codes and the screen cursors the tools show, in one
// table. A press in the drawing view sets the code back to 0.
#include <cstdint>

namespace ostrel::outil {

// code_outil values.
constexpr std::uint8_t aucun = 0, remplissage = 1, aerographe = 3, goutte = 4, texte = 7, reception = 21,
                       gomme = 22, pinceau = 24, crayon = 25, outil_27 = 27, loupe = 31, zone_rectangle = 32,
                       outil_36 = 36, outil_42 = 42, zone_libre = 65, point_gomme = 59, gommage_zone = 77;

// Screen cursor ids (loaded at start under their resource names).
namespace curseur {
constexpr int crayon_1 = 10, crayon_2 = 11, crayon_3 = 12, crayon_4 = 13;  // CURSEUR1..CURSEUR4
constexpr int loupe = 16;                                                  // CURSEUR7
constexpr int pinceau = 17;                                                // CURSEUR8
constexpr int outil_27 = 19;                                               // CURSEUR10
constexpr int zone = 23;                                                   // CURSEUR14
constexpr int gomme_8mm = 25, gomme_4mm = 26;                              // CURSEUR16, CURSEUR17
constexpr int gommage_zone = 49;                                           // CURSEUR20
constexpr int pointe = 51;                                                 // CURSEUR22
constexpr int goutte_g = 30, goutte_p = 31, goutte_car = 32, goutte_ld = 33, goutte_lg = 34, goutte_dd = 35,
              goutte_dg = 36, goutte_mo = 38;  // GOUT_*
constexpr int aero_1 = 39, aero_2 = 40, aero_3 = 41;  // AER1..AER3
}  // namespace curseur

}  // namespace ostrel::outil
