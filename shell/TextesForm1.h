#pragma once
// The texts of the main window in French, English and Italian, as data: the
// fixed rows (menu captions, control captions, hints), the placed controls
// and the texts of the rows that follow the window's state.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "family/Langues.h"

namespace ostrel {

// What a fixed row sets: the caption of a menu item or control, or a hint.
enum class Propriete { Legende, Bulle };

struct LigneTexte {
  const char* cible;  // component name in the main window
  Propriete propriete;
  Texte3 texte;  // a language at nullptr: that language's table leaves the row out
};

// How a placed control's left is computed; W is the window's outer width and
// every division truncates toward zero.
enum class BasePlace {
  Fixe,          // the value itself
  Cinquieme,     // (W - 1018) / 5 + value
  Vingtieme,     // (W - 1018) / 20 + value
  ApresTaille,   // (W - 1018) / 20 + value + 4 x the characters of Label23's caption + 15
  FinDuMessage,  // left of Memo4 + width of Memo4 - value
  ApresPieces,   // value + 4 x the characters of Label119's caption
};

// A language in which the row leaves its control where it is.
inline constexpr int SansPlace = -0x7fffffff;

struct LignePlace {
  const char* cible;
  BasePlace base;
  int fr, en, it;
};

std::span<const LigneTexte> textes_form1();
std::span<const LignePlace> places_form1();

// The five project types of the recall window's filter list, in order.
std::span<const Texte3> types_projet();

// State-dependent rows.
extern const Texte3 suffixe_archives;         // after nombre_archives on Label97
extern const Texte3 suffixe_classeurs;        // after the workbook count on TabSheet14
extern const Texte3 titre_fenetre;            // the window's title, wherever it is set
extern const Texte3 mot_etat_fenetre;         // Label100 after the state reset
extern const Texte3 videos_trouvees, aucune_video_trouvee;
extern const Texte3 photos_trouvees, aucune_photo_trouvee;
extern const Texte3 fichiers_trouves, aucun_fichier_trouve;
extern const Texte3 qualite_haute, qualite_moyenne, qualite_basse;

// Caption of the player box for a player choice (1 viewer, 2 QuickTime, 3 VLC).
std::string texte_lecteur_video(int choix, std::int32_t langue);

}  // namespace ostrel
