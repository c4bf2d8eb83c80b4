#pragma once
// Running state of the workbook slice of the main window: the content
// browser's counts, the folder it listed, the selection guard.
#include <cstdint>
#include <string>

namespace ostrel {

struct EtatClasseurs {
  // Photos, videos and other documents listed for the selected workbook.
  std::int32_t nb_photos = 0;
  std::int32_t nb_videos = 0;
  std::int32_t nb_autres = 0;
  // Pictures listed by the last workbook listing (the project load sets 1).
  std::int32_t photo_affichee = 0;
  // Set while a workbook selection is being handled.
  std::int32_t selection_classeur_en_cours = 0;
  // The Outlook import panel asked for a new workbook.
  std::int32_t demande_nouveau_classeur = 0;
  // 1 asks the 200 ms timer to show the received-mail import panel.
  std::int32_t demande_panneau_outlook = 0;
  // Selected files of the archive page's workstation pane (shared with the FTP pane).
  std::int32_t selection_poste = 0;
  // The absolute native folder the content browser listed last: the page
  // commands, deletes and turns act there and nowhere else.
  std::string dossier_contenu;
  // The video being opened, from the double click to the player's start.
  std::string video_ouverte;
};
extern EtatClasseurs etat_classeurs;

// The slice's commands use the members under their own names.
inline std::int32_t& nb_photos = etat_classeurs.nb_photos;
inline std::int32_t& nb_videos = etat_classeurs.nb_videos;
inline std::int32_t& nb_autres = etat_classeurs.nb_autres;
inline std::int32_t& photo_affichee = etat_classeurs.photo_affichee;
inline std::int32_t& selection_classeur_en_cours = etat_classeurs.selection_classeur_en_cours;
inline std::int32_t& demande_nouveau_classeur = etat_classeurs.demande_nouveau_classeur;
inline std::int32_t& demande_panneau_outlook = etat_classeurs.demande_panneau_outlook;
inline std::int32_t& selection_poste = etat_classeurs.selection_poste;
inline std::string& dossier_contenu = etat_classeurs.dossier_contenu;
inline std::string& video_ouverte = etat_classeurs.video_ouverte;

// The mail program the received-mail import starts: the setting
// OSTREL_PROGRAMME_MAIL, empty (nothing started) when not set.
std::string chemin_outlook();

// The photo limit of the settings (0..4), clamped as a damaged store may hold anything.
int indice_limite_photos();
// Most photos listed: 99, 199, 299, 399 or 499.
int limite_photos_listees();

void reinitialise_etat_classeurs();

}  // namespace ostrel
