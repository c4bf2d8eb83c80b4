#pragma once
// State of the picture editor kept between two events, beside the pictures and
// fields of the main window (shell/TForm1.h). image_modifiee, retouche_en_attente
// and projet_courant are the shell's (shell/EtatFenetre.h).
#include <cstdint>
#include <string>

#include "platform/vcl/Types.h"
#include "shell/EtatFenetre.h"

namespace ostrel {

// A state that two sets of commands know under two names is one variable: the
// second name is a reference to the first (`inline T& autre_nom = nom;`), never
// a copy kept in step by hand nor a comment mapping one name to the other.

// The view was drawn on since it was last copied back into image_travail.
inline std::uint8_t& vue_modifiee = retouche_en_attente;

// Size and kind of the current drawing. format_dessin: 1 a 458 x 430 picture,
// 2 a received picture reduced to the page, 3 a picture of another size opened as a
// picture, 4 a recalled project of another size, 5 the 470 x 650 page.
extern std::int32_t largeur_dessin, hauteur_dessin, format_dessin;
// The project commands know them under these names.
inline std::int32_t& largeur_image = largeur_dessin;
inline std::int32_t& hauteur_image = hauteur_dessin;
inline std::int32_t& type_page = format_dessin;

// Top-left corner of the view in image_travail, and of the magnified piece in image_reference.
extern std::int32_t decalage_vue_x, decalage_vue_y;
extern std::int32_t decalage_zoom_x, decalage_zoom_y;
// Point of the last press in the view.
extern std::int32_t point_clic_x, point_clic_y;
// Cursor ids of the current tool and of the pencil.
extern std::int32_t curseur_outil, curseur_crayon;
extern TColor couleur_choisie;

// Pending work and modes (0/1).
extern std::int32_t annulation_faite;
extern std::uint8_t defilement_demande;
extern std::int32_t tampon_en_attente, zone_en_attente, rafraichir_vue;
extern std::int32_t mode_zoom, mode_loupe;
extern std::int32_t position_loupe;  // ScrollBar1's position when the magnifier started
extern std::int32_t axes_affiches;
extern std::int32_t numero_mannequin, numero_mannequin_affiche;
extern std::int32_t zone_pivotee, zone_blanchie;

// Memorised pictures.
extern std::int32_t memo_disponible, memo_en_attente, rang_memo, memo_vue_faite;
// The rectangle in which the small previews are drawn.
extern TRect rect_apercu;
inline TRect& cadre_apercu = rect_apercu;  // the window state's name for it

// The last picture received from the clipboard, and the zone it covers in window
// coordinates (left and right 92 pixels to the right of the view's).
extern std::int32_t largeur_recue, hauteur_recue, image_reduite;
extern std::int32_t zone_gauche, zone_haut, zone_droite, zone_bas;
extern std::int32_t largeur_zone, hauteur_zone;
// A clipboard picture larger than this is refused before it is decoded.
extern std::int32_t limite_presse_papier_largeur, limite_presse_papier_hauteur;

// Picture files.
extern std::string nom_image_ouverte;    // last picture chosen in OpenPictureDialog1
extern std::string chemin_image_projet;  // where the project's picture is saved

// The start values, as the main window's constructor sets them; the clipboard limit
// is a setting and keeps its value.
void etat_editeur_depart();
// Every variable above back to its start value, the clipboard limit included.
void reinitialise_etat_editeur();

}  // namespace ostrel
