#include "editor/EtatEditeur.h"

#include "platform/vcl/ControlTypes.h"

namespace ostrel {

std::int32_t largeur_dessin = 470, hauteur_dessin = 650, format_dessin = 5;
std::int32_t decalage_vue_x = 0, decalage_vue_y = 0;
std::int32_t decalage_zoom_x = 0, decalage_zoom_y = 0;
std::int32_t point_clic_x = 0, point_clic_y = 0;
std::int32_t curseur_outil = crHandPoint, curseur_crayon = 10;
TColor couleur_choisie = clBlack;
std::int32_t annulation_faite = 0;
std::uint8_t defilement_demande = 0;
std::int32_t tampon_en_attente = 0, zone_en_attente = 0, rafraichir_vue = 0;
std::int32_t mode_zoom = 0, mode_loupe = 0;
std::int32_t position_loupe = 0;
std::int32_t axes_affiches = 0;
std::int32_t numero_mannequin = 0, numero_mannequin_affiche = 0;
std::int32_t zone_pivotee = 0, zone_blanchie = 0;
std::int32_t memo_disponible = 0, memo_en_attente = 0, rang_memo = 0, memo_vue_faite = 0;
TRect rect_apercu = Rect(0, 0, 0, 0);
std::int32_t largeur_recue = 0, hauteur_recue = 0, image_reduite = 0;
std::int32_t zone_gauche = 0, zone_haut = 0, zone_droite = 0, zone_bas = 0;
std::int32_t largeur_zone = 0, hauteur_zone = 0;
std::int32_t limite_presse_papier_largeur = 10000, limite_presse_papier_hauteur = 10000;
std::string nom_image_ouverte;
std::string chemin_image_projet;

void etat_editeur_depart() {
  largeur_dessin = 470;
  hauteur_dessin = 650;
  format_dessin = 5;
  decalage_vue_x = decalage_vue_y = 0;
  decalage_zoom_x = decalage_zoom_y = 0;
  point_clic_x = point_clic_y = 0;
  curseur_outil = crHandPoint;
  curseur_crayon = 10;
  couleur_choisie = clBlack;
  annulation_faite = 0;
  defilement_demande = 0;
  tampon_en_attente = zone_en_attente = rafraichir_vue = 0;
  mode_zoom = mode_loupe = 0;
  position_loupe = 0;
  axes_affiches = 0;
  numero_mannequin = numero_mannequin_affiche = 0;
  zone_pivotee = zone_blanchie = 0;
  memo_disponible = memo_en_attente = rang_memo = memo_vue_faite = 0;
  rect_apercu = Rect(0, 0, 0, 0);
  largeur_recue = hauteur_recue = image_reduite = 0;
  zone_gauche = zone_haut = zone_droite = zone_bas = 0;
  largeur_zone = hauteur_zone = 0;
  nom_image_ouverte.clear();
  chemin_image_projet.clear();
}

void reinitialise_etat_editeur() {
  etat_editeur_depart();
  limite_presse_papier_largeur = 10000;
  limite_presse_papier_hauteur = 10000;
}

}  // namespace ostrel
