#pragma once
// The main window's handlers and texts the collection edition replaces.
namespace ostrel {

class TForm1;

void applique_variantes_brisane(TForm1& f);

}  // namespace ostrel
