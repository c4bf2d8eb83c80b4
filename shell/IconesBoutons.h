#pragma once
// The pictures of the buttons that have no caption: one table, button name to
// icon name (a freedesktop name of the desktop's icon theme, or our own
// picture as ":/boutons/..."), for every window of the program.
#include <span>

class TForm;

namespace ostrel {

struct IconeBouton {
  const char* fenetre;  // the form's name ("Form1")
  const char* bouton;
  const char* icone;
};

std::span<const IconeBouton> icones_boutons();

// Gives the buttons of the window that the table names, and that have no
// caption, their picture. Run once the window's form resource is built.
void applique_icones_boutons(TForm& fenetre);

}  // namespace ostrel
