/*
 * Copies the window's display state into the shared contexte_affichage image at fixed offsets and
 * writes that image to stat7.fig. On recall it reads the image back and replays the stored modes
 * on the window through its click handlers, then places the recall window. A failed read leaves
 * the window as it stands.
 */
#include "shell/stores/FichierContexte.h"

#include "family/ContexteAffichage.h"
#include "platform/vcl/Screen.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "stat7.fig";
}  // namespace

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
  if (c.lit(NomFichier) == win32::StoreRead::Failed) return;
  if (c.mode_menu_images()) fenetre.ModeMenuImages1Click();
  if (c.mode_images()) fenetre.ModeImages1Click();
  if (c.mode_menu()) fenetre.ModeMenu1Click();
  // A damaged or foreign file must not put the window out of reach at every start.
  const bool visible = c.rappel_visible();
  // Two positions are stored, one for a visible recall window and one for a hidden one; left and
  // top must come from the same pair before they are fitted to the work area.
  const PositionRappel p = position_sur_ecran(visible ? c.rappel_left() : c.rappel_left_cache(),
                                              visible ? c.rappel_top() : c.rappel_top_cache(),
                                              fenetre.RappelWidth(), fenetre.RappelHeight(),
                                              Screen->WorkAreaWidth(), Screen->WorkAreaHeight());
  fenetre.PlaceRappel(p.left, p.top, visible);
}

}  // namespace ostrel
