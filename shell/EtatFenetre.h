#pragma once
// Globals of the main window's module that are not store images: the
// running state several slices of the window share.
#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

class TForm1;
extern TForm1* Form1;

extern std::string annee_courante;          // four digits of the open year
extern std::int32_t index_annee_en_cours;   // calendar year - 2005
extern std::int32_t fenetre_prete;          // the constructor has ended
extern std::int32_t messages_archive_actifs;
extern std::int32_t archive_modifiee;
extern std::int32_t nombre_archives;        // archives listed for the archive tab's year
extern std::int32_t image_modifiee;
extern std::uint8_t retouche_en_attente;
extern std::int32_t sujet_aide;
extern std::int32_t memoire_saturee;
extern std::array<std::int32_t, 4> nettoyage_demande;
extern std::string projet_courant;
extern std::string nom_zip_envoi;
extern std::string chemin_zip;
// Date and time of the last naming of nom_zip_envoi.
extern std::int32_t zip_annee, zip_mois, zip_jour, zip_heure, zip_minute;

// First and last year of the year lists; the last follows the calendar.
constexpr int premiere_annee = 2005;

// Puts every global of this header back to its start value.
void reinitialise_etat_fenetre();

}  // namespace ostrel
