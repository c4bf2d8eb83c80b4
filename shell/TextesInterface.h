#pragma once
// The three operations that put every translated text of the main window in
// one language: the caller has set langue_interface to that language first.
#include <cstdint>

namespace ostrel {

class TForm1;
struct LignePlace;

void textes_interface_francais(TForm1& fenetre);
void textes_interface_anglais(TForm1& fenetre);
void textes_interface_italien(TForm1& fenetre);

// The table of one language (0 French, 1 English, 2 Italian); another value sets nothing.
void textes_interface(TForm1& fenetre, std::int32_t langue);
// The left edges that depend on the language and on the window's width.
void places_selon_langue(TForm1& fenetre, std::int32_t langue);
// The same for one control, when a row places it.
void place_selon_langue(TForm1& fenetre, const char* nom, std::int32_t langue);
// The build's row for a control, which takes the place of the main window's; nullptr: none.
const LignePlace* place_edition(const char* nom);

}  // namespace ostrel
