#include "shell/Globales.h"

namespace ostrel {

Edition edition = Edition::Classeur;
std::string nom_reglages_systeme = "initialise22.bin";
std::string dossier_installation;

std::int32_t acces_par_menu = 0;
std::int32_t position_onglets = 0;
std::array<std::string, 16> serveurs_ftp;
std::array<std::string, 16> utilisateurs_ftp;
std::array<std::string, 16> mots_de_passe_ftp;

std::array<std::string, 15> projets_recents;
std::array<std::string, 100> adresses_destinataires;
std::array<std::string, 100> societes_destinataires;
std::string adresse_emetteur;
std::string date_sauvegarde_destinataires;
std::string date_restauration_destinataires;

ListeHistorique liste_historique;

std::array<std::string, 12> programmes_appeles;

std::string mot_de_passe_smtp;
std::string utilisateur_smtp;
std::string emetteur_enregistre;
std::string chemin_quicktime;
std::string chemin_vlc;
std::int32_t choix_lecteur_video = 0;
std::int32_t recadrage_automatique = 0;
std::int32_t fenetre_maximisee = 0;
std::array<std::int32_t, 3> onglets_visibles{};
std::int32_t limite_pieces_jointes = 0;
std::int32_t limite_photos = 0;
std::int32_t memorise_mot_de_passe = 0;
std::array<std::string, 12> programmes_par_type;
std::array<std::int32_t, 3> listes_au_rappel{};
std::array<std::string, 100> carnet_adresses;
std::int32_t nombre_adresses = 0;

DonneesEchange donnees_echange;
BlocProgrammes bloc_programmes;
ReglagesSysteme reglages_systeme;
ListesCollection listes_collection;
HistoriqueEnvois historique_envois;
CarnetClients carnet_clients;
ContexteAffichage contexte_affichage;

namespace {
template <std::size_t N>
void vide(std::array<std::string, N>& table) {
  for (auto& s : table) s.clear();
}
}  // namespace

void reinitialise_globales() {
  edition = Edition::Classeur;
  nom_reglages_systeme = "initialise22.bin";
  dossier_installation.clear();

  langue_interface = 0;
  acces_par_menu = 0;
  position_onglets = 0;
  vide(serveurs_ftp);
  vide(utilisateurs_ftp);
  vide(mots_de_passe_ftp);

  vide(projets_recents);
  vide(adresses_destinataires);
  vide(societes_destinataires);
  adresse_emetteur.clear();
  date_sauvegarde_destinataires.clear();
  date_restauration_destinataires.clear();

  liste_historique.nombre_envois = 0;
  for (int i = 0; i < ListeHistorique::NombreEntrees; ++i) liste_historique.vide_entree(i);

  vide(programmes_appeles);

  mot_de_passe_smtp.clear();
  utilisateur_smtp.clear();
  emetteur_enregistre.clear();
  chemin_quicktime.clear();
  chemin_vlc.clear();
  choix_lecteur_video = 0;
  recadrage_automatique = 0;
  fenetre_maximisee = 0;
  onglets_visibles = {};
  limite_pieces_jointes = 0;
  limite_photos = 0;
  memorise_mot_de_passe = 0;
  vide(programmes_par_type);
  listes_au_rappel = {};
  vide(carnet_adresses);
  nombre_adresses = 0;

  donnees_echange.remet_a_zero();
  bloc_programmes.remet_a_zero();
  reglages_systeme.remet_a_zero();
  listes_collection.remet_a_zero();
  historique_envois.remet_a_zero();
  carnet_clients = CarnetClients(Edition::Classeur);
  contexte_affichage.remet_a_zero();
}

}  // namespace ostrel
