#include "shell/EtatFenetre.h"

namespace ostrel {

TForm1* Form1 = nullptr;
std::string annee_courante;
std::int32_t index_annee_en_cours = 0;
std::int32_t fenetre_prete = 0;
std::int32_t messages_archive_actifs = 0;
std::int32_t archive_modifiee = 0;
std::int32_t nombre_archives = 0;
std::int32_t image_modifiee = 0;
std::uint8_t retouche_en_attente = 0;
std::int32_t sujet_aide = 1;
std::int32_t memoire_saturee = 0;
std::array<std::int32_t, 4> nettoyage_demande{};
std::string projet_courant;
std::string nom_zip_envoi;
std::string chemin_zip;
std::int32_t zip_annee = 0, zip_mois = 0, zip_jour = 0, zip_heure = 0, zip_minute = 0;

void reinitialise_etat_fenetre() {
  Form1 = nullptr;
  annee_courante.clear();
  index_annee_en_cours = 0;
  fenetre_prete = 0;
  messages_archive_actifs = 0;
  archive_modifiee = 0;
  nombre_archives = 0;
  image_modifiee = 0;
  retouche_en_attente = 0;
  sujet_aide = 1;
  memoire_saturee = 0;
  nettoyage_demande = {};
  projet_courant.clear();
  nom_zip_envoi.clear();
  chemin_zip.clear();
  zip_annee = zip_mois = zip_jour = zip_heure = zip_minute = 0;
}

}  // namespace ostrel
