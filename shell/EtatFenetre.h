#pragma once
// Globals of the main window's module that are not store images: the
// running state several slices of the window share.
#include <array>
#include <cstdint>
#include <string>

#include "family/AnneesListees.h"

namespace ostrel {

class TForm1;

struct EtatFenetre {
  TForm1* Form1 = nullptr;
  std::string annee_courante;                // four digits of the open year
  std::int32_t index_annee_en_cours = 0;     // calendar year - 2005
  std::int32_t fenetre_prete = 0;            // the constructor has ended
  std::int32_t messages_archive_actifs = 0;
  std::int32_t archive_modifiee = 0;
  std::int32_t nombre_archives = 0;          // archives listed for the archive tab's year
  std::int32_t image_modifiee = 0;
  std::uint8_t retouche_en_attente = 0;
  std::int32_t sujet_aide = 1;
  std::int32_t memoire_saturee = 0;
  std::array<std::int32_t, 4> nettoyage_demande{};
  std::string projet_courant;
  std::string nom_zip_envoi;
  std::string chemin_zip;
  // Date and time of the last naming of nom_zip_envoi.
  std::int32_t zip_annee = 0, zip_mois = 0, zip_jour = 0, zip_heure = 0, zip_minute = 0;
};
extern EtatFenetre etat_fenetre;

// The slices use the members under their own names.
inline TForm1*& Form1 = etat_fenetre.Form1;
inline std::string& annee_courante = etat_fenetre.annee_courante;
inline std::int32_t& index_annee_en_cours = etat_fenetre.index_annee_en_cours;
inline std::int32_t& fenetre_prete = etat_fenetre.fenetre_prete;
inline std::int32_t& messages_archive_actifs = etat_fenetre.messages_archive_actifs;
inline std::int32_t& archive_modifiee = etat_fenetre.archive_modifiee;
inline std::int32_t& nombre_archives = etat_fenetre.nombre_archives;
inline std::int32_t& image_modifiee = etat_fenetre.image_modifiee;
inline std::uint8_t& retouche_en_attente = etat_fenetre.retouche_en_attente;
inline std::int32_t& sujet_aide = etat_fenetre.sujet_aide;
inline std::int32_t& memoire_saturee = etat_fenetre.memoire_saturee;
inline std::array<std::int32_t, 4>& nettoyage_demande = etat_fenetre.nettoyage_demande;
inline std::string& projet_courant = etat_fenetre.projet_courant;
inline std::string& nom_zip_envoi = etat_fenetre.nom_zip_envoi;
inline std::string& chemin_zip = etat_fenetre.chemin_zip;
inline std::int32_t& zip_annee = etat_fenetre.zip_annee;
inline std::int32_t& zip_mois = etat_fenetre.zip_mois;
inline std::int32_t& zip_jour = etat_fenetre.zip_jour;
inline std::int32_t& zip_heure = etat_fenetre.zip_heure;
inline std::int32_t& zip_minute = etat_fenetre.zip_minute;

// Puts every global of this header back to its start value.
void reinitialise_etat_fenetre();

}  // namespace ostrel
