#include "family/ContexteAffichage.h"

#include <algorithm>
#include <cstdint>

#include "platform/vcl/Screen.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "stat7.fig";

// How much of the recall window must stay on the screen to be taken and moved back.
constexpr std::int64_t PartVisible = 100;

std::int32_t borne(std::int32_t valeur, std::int64_t taille, std::int64_t ecran) {
  const std::int64_t haut = std::max<std::int64_t>(0, ecran - std::min(std::max<std::int64_t>(taille, 0), PartVisible));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(valeur, 0, haut));
}
}  // namespace

PositionRappel position_sur_ecran(std::int32_t left, std::int32_t top, int largeur, int hauteur,
                                  int largeur_ecran, int hauteur_ecran) {
  return {borne(left, largeur, largeur_ecran), borne(top, hauteur, hauteur_ecran)};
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
  if (c.lit(NomFichier) == win32::StoreRead::Failed) return;
  if (c.mode_menu_images()) fenetre.ModeMenuImages1Click();
  if (c.mode_images()) fenetre.ModeImages1Click();
  if (c.mode_menu()) fenetre.ModeMenu1Click();
  // A damaged or foreign file must not put the window out of reach at every start.
  const bool visible = c.rappel_visible();
  const PositionRappel p = position_sur_ecran(visible ? c.rappel_left() : c.rappel_left_cache(),
                                              visible ? c.rappel_top() : c.rappel_top_cache(),
                                              fenetre.RappelWidth(), fenetre.RappelHeight(),
                                              Screen->WorkAreaWidth(), Screen->WorkAreaHeight());
  fenetre.PlaceRappel(p.left, p.top, visible);
}

}  // namespace ostrel
