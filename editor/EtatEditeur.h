#pragma once
// State of the picture editor kept between two events, beside the pictures and
// fields of the main window (shell/TForm1.h). image_modifiee, retouche_en_attente
// and projet_courant are the shell's (shell/EtatFenetre.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Types.h"
#include "shell/EtatFenetre.h"

namespace ostrel {

struct EtatEditeur {
  // Size and kind of the current drawing. format_dessin: 1 a 458 x 430 picture,
  // 2 a received picture reduced to the page, 3 a picture of another size opened as a
  // picture, 4 a recalled project of another size, 5 the 470 x 650 page.
  std::int32_t largeur_dessin = 470, hauteur_dessin = 650, format_dessin = 5;

  // Top-left corner of the view in image_travail, and of the magnified piece in image_reference.
  std::int32_t decalage_vue_x = 0, decalage_vue_y = 0;
  std::int32_t decalage_zoom_x = 0, decalage_zoom_y = 0;
  // Point of the last press in the view.
  std::int32_t point_clic_x = 0, point_clic_y = 0;
  // Cursor ids of the current tool and of the pencil.
  std::int32_t curseur_outil = crHandPoint, curseur_crayon = 10;
  TColor couleur_choisie = clBlack;

  // Pending work and modes (0/1).
  std::int32_t annulation_faite = 0;
  std::uint8_t defilement_demande = 0;
  std::int32_t tampon_en_attente = 0, zone_en_attente = 0, rafraichir_vue = 0;
  std::int32_t mode_zoom = 0, mode_loupe = 0;
  std::int32_t position_loupe = 0;  // ScrollBar1's position when the magnifier started
  std::int32_t axes_affiches = 0;
  std::int32_t numero_mannequin = 0, numero_mannequin_affiche = 0;
  std::int32_t zone_pivotee = 0, zone_blanchie = 0;
  // The view as a zone tool left it, its zone laid opaque at (zone_portee_x,
  // zone_portee_y): the versions of the view's and the zone's pictures then (0: none),
  // so that the next commit, which copies the view, need not lay that zone again.
  std::uint64_t vue_portant_zone = 0, zone_portee = 0;
  std::int32_t zone_portee_x = 0, zone_portee_y = 0;
  // The slants' pictures (the zone's and the scratch one): white but inside these
  // rectangles while a picture keeps the version noted (0: not known), so that a slant
  // whitens only that part of the scratch picture again.
  std::uint64_t penchee_zone = 0, penchee_auxiliaire = 0;
  TRect bande_zone{}, bande_auxiliaire{};
  // And, where the rows written form one run each, those runs: row r's columns
  // [first, second) (empty: none known).
  std::vector<std::pair<int, int>> suites_zone, suites_auxiliaire;
  // A tool about to take the view as its undo snapshot asks the commit before it for
  // a copy of the view on the way (demande_double_vue): the versions of the view
  // copied and of that copy (0: none), for the snapshot to be sure it is that view.
  std::int32_t double_vue_demande = 0;
  std::uint64_t double_vue = 0, double_vue_de = 0;

  // Memorised pictures.
  std::int32_t memo_disponible = 0, memo_en_attente = 0, rang_memo = 0, memo_vue_faite = 0;
  // The rectangle in which the small previews are drawn.
  TRect rect_apercu{};

  // The last picture received from the clipboard, and the zone it covers in window
  // coordinates (left and right 92 pixels to the right of the view's).
  std::int32_t largeur_recue = 0, hauteur_recue = 0, image_reduite = 0;
  std::int32_t zone_gauche = 0, zone_haut = 0, zone_droite = 0, zone_bas = 0;
  std::int32_t largeur_zone = 0, hauteur_zone = 0;
  // A clipboard picture larger than this is refused before it is decoded.
  std::int32_t limite_presse_papier_largeur = 10000, limite_presse_papier_hauteur = 10000;

  // Tools and colours. style_hachure: the brush style the hatch presets chose
  // (bsSolid 0); curseur_pinceau: the brush's cursor id.
  std::int32_t style_hachure = 0, curseur_pinceau = 17;
  TColor couleur_gouttes = clBlack, couleur_aerographe = clBlack;
  std::int32_t profondeur_couleurs = 32;
  std::int32_t mannequin_affiche = 0;  // the mannequin is shown on the drawing

  // Printing: the page's vertical offset and printer pixels per picture pixel.
  std::int32_t marge_impression = 30, echelle_impression_x = 8, echelle_impression_y = 8;

  // Picture files.
  std::string nom_image_ouverte;    // last picture chosen in OpenPictureDialog1
  std::string chemin_image_projet;  // where the project's picture is saved
};
extern EtatEditeur etat_editeur;

// The editor's commands use the members under their own names.
inline std::int32_t& largeur_dessin = etat_editeur.largeur_dessin;
inline std::int32_t& hauteur_dessin = etat_editeur.hauteur_dessin;
inline std::int32_t& format_dessin = etat_editeur.format_dessin;
inline std::int32_t& decalage_vue_x = etat_editeur.decalage_vue_x;
inline std::int32_t& decalage_vue_y = etat_editeur.decalage_vue_y;
inline std::int32_t& decalage_zoom_x = etat_editeur.decalage_zoom_x;
inline std::int32_t& decalage_zoom_y = etat_editeur.decalage_zoom_y;
inline std::int32_t& point_clic_x = etat_editeur.point_clic_x;
inline std::int32_t& point_clic_y = etat_editeur.point_clic_y;
inline std::int32_t& curseur_outil = etat_editeur.curseur_outil;
inline std::int32_t& curseur_crayon = etat_editeur.curseur_crayon;
inline TColor& couleur_choisie = etat_editeur.couleur_choisie;
inline std::int32_t& annulation_faite = etat_editeur.annulation_faite;
inline std::uint8_t& defilement_demande = etat_editeur.defilement_demande;
inline std::int32_t& tampon_en_attente = etat_editeur.tampon_en_attente;
inline std::int32_t& zone_en_attente = etat_editeur.zone_en_attente;
inline std::int32_t& rafraichir_vue = etat_editeur.rafraichir_vue;
inline std::int32_t& mode_zoom = etat_editeur.mode_zoom;
inline std::int32_t& mode_loupe = etat_editeur.mode_loupe;
inline std::int32_t& position_loupe = etat_editeur.position_loupe;
inline std::int32_t& axes_affiches = etat_editeur.axes_affiches;
inline std::int32_t& numero_mannequin = etat_editeur.numero_mannequin;
inline std::int32_t& numero_mannequin_affiche = etat_editeur.numero_mannequin_affiche;
inline std::int32_t& zone_pivotee = etat_editeur.zone_pivotee;
inline std::int32_t& zone_blanchie = etat_editeur.zone_blanchie;
inline std::int32_t& memo_disponible = etat_editeur.memo_disponible;
inline std::int32_t& memo_en_attente = etat_editeur.memo_en_attente;
inline std::int32_t& rang_memo = etat_editeur.rang_memo;
inline std::int32_t& memo_vue_faite = etat_editeur.memo_vue_faite;
inline TRect& rect_apercu = etat_editeur.rect_apercu;
inline std::int32_t& largeur_recue = etat_editeur.largeur_recue;
inline std::int32_t& hauteur_recue = etat_editeur.hauteur_recue;
inline std::int32_t& image_reduite = etat_editeur.image_reduite;
inline std::int32_t& zone_gauche = etat_editeur.zone_gauche;
inline std::int32_t& zone_haut = etat_editeur.zone_haut;
inline std::int32_t& zone_droite = etat_editeur.zone_droite;
inline std::int32_t& zone_bas = etat_editeur.zone_bas;
inline std::int32_t& largeur_zone = etat_editeur.largeur_zone;
inline std::int32_t& hauteur_zone = etat_editeur.hauteur_zone;
inline std::int32_t& limite_presse_papier_largeur = etat_editeur.limite_presse_papier_largeur;
inline std::int32_t& limite_presse_papier_hauteur = etat_editeur.limite_presse_papier_hauteur;
inline std::int32_t& style_hachure = etat_editeur.style_hachure;
inline std::int32_t& curseur_pinceau = etat_editeur.curseur_pinceau;
inline TColor& couleur_gouttes = etat_editeur.couleur_gouttes;
inline TColor& couleur_aerographe = etat_editeur.couleur_aerographe;
inline std::int32_t& profondeur_couleurs = etat_editeur.profondeur_couleurs;
inline std::int32_t& mannequin_affiche = etat_editeur.mannequin_affiche;
inline std::int32_t& marge_impression = etat_editeur.marge_impression;
inline std::int32_t& echelle_impression_x = etat_editeur.echelle_impression_x;
inline std::int32_t& echelle_impression_y = etat_editeur.echelle_impression_y;
inline std::string& nom_image_ouverte = etat_editeur.nom_image_ouverte;
inline std::string& chemin_image_projet = etat_editeur.chemin_image_projet;

// A state that two sets of commands know under two names is one variable: the
// second name is a reference to the first (`inline T& autre_nom = nom;`), never
// a copy kept in step by hand nor a comment mapping one name to the other.

// The view was drawn on since it was last copied back into image_travail.
inline std::uint8_t& vue_modifiee = retouche_en_attente;
// The project commands know the drawing's size and kind under these names.
inline std::int32_t& largeur_image = largeur_dessin;
inline std::int32_t& hauteur_image = hauteur_dessin;
inline std::int32_t& type_page = format_dessin;
inline TRect& cadre_apercu = rect_apercu;  // the window state's name for it

// The start values, as the main window's constructor sets them; the clipboard limit
// is a setting and keeps its value.
void etat_editeur_depart();
// Every variable above back to its start value, the clipboard limit included.
void reinitialise_etat_editeur();

}  // namespace ostrel
