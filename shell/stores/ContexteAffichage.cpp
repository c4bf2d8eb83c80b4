/*
 * Copies the recall window's place and the display modes into a fixed-offset record and back,
 * through the FenetreContexte interface.
 */
#include "shell/stores/ContexteAffichage.h"

#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "stat7.fig";
}

void sauvegarde_contexte_affichage(FenetreContexte& fenetre) {
  ContexteAffichage& c = contexte_affichage;
  c.set_octet(0, fenetre.RappelVisible() ? 1 : 0);
  c.set_entier(20, fenetre.RappelLeft());
  c.set_entier(100, fenetre.RappelTop());
  c.set_octet(176, fenetre.ModeMenuCoche() ? 1 : 0);
  c.set_octet(177, 0);  // the pictures-only mode is never recalled
  c.set_octet(178, fenetre.ModeMenuImagesCoche() ? 1 : 0);
  c.ecrit(NomFichier);
}

void rappel_contexte_affichage(FenetreContexte& fenetre) {
  ContexteAffichage& c = contexte_affichage;
  // A failed read leaves the window as it is.
  if (c.lit(NomFichier) == win32::StoreRead::Failed) return;
  // The modes are restored by running their click handlers, in this fixed order; the recall window
  // is placed last, after they have run.
  if (c.mode_menu_images()) fenetre.ModeMenuImages1Click();
  if (c.mode_images()) fenetre.ModeImages1Click();
  if (c.mode_menu()) fenetre.ModeMenu1Click();
  if (c.rappel_visible())
    fenetre.PlaceRappel(c.rappel_left(), c.rappel_top(), true);
  else
    fenetre.PlaceRappel(c.rappel_left_cache(), c.rappel_top_cache(), false);
}

}  // namespace ostrel
