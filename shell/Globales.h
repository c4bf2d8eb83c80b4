#pragma once
// Working variables that the stores fill at start and write back at close,
// shared by the slices of the main window.
#include <array>
#include <cstdint>
#include <string>

#include "family/BlocProgrammes.h"
#include "family/CarnetClients.h"
#include "family/ContexteAffichage.h"
#include "family/DonneesEchange.h"
#include "family/Edition.h"
#include "family/HistoriqueEnvois.h"
#include "family/Langues.h"
#include "family/ListeHistorique.h"
#include "family/ListesCollection.h"
#include "family/ReglagesSysteme.h"

namespace ostrel {

struct DescriptionEdition;

struct EtatGlobales {
  // The build these sources serve, and its settings store's file name.
  Edition edition = Edition::Classeur;
  // Its whole description (nullptr: the main program's windows as they are).
  const DescriptionEdition* description = nullptr;
  std::string nom_reglages_systeme = "initialise22.bin";

  // The program folder: the folder current at start.
  std::string dossier_installation;

  // Settings store.
  // (langue_interface, the interface language, is declared with the texts: family/Langues.h.)
  std::int32_t acces_par_menu = 0;
  std::int32_t position_onglets = 0;
  // Slot 0 is the entry being edited; 1..15 are stored. Passwords are held revealed.
  std::array<std::string, 16> serveurs_ftp;
  std::array<std::string, 16> utilisateurs_ftp;
  std::array<std::string, 16> mots_de_passe_ftp;

  // collection.inf.
  std::array<std::string, 15> projets_recents;
  std::array<std::string, 100> adresses_destinataires;
  std::array<std::string, 100> societes_destinataires;
  std::string adresse_emetteur;
  std::string date_sauvegarde_destinataires;
  std::string date_restauration_destinataires;

  // historique.inf.
  ListeHistorique liste_historique;

  // prog.inf: slot 0 is the command line being started.
  std::array<std::string, 12> programmes_appeles;

  // clients.inf.
  std::string mot_de_passe_smtp;  // held revealed
  std::string utilisateur_smtp;
  std::string emetteur_enregistre;  // sender text of the mail tab at start
  std::string chemin_quicktime;
  std::string chemin_vlc;
  std::int32_t choix_lecteur_video = 0;  // 1 viewer, 2 QuickTime, 3 VLC
  std::int32_t recadrage_automatique = 0;
  std::int32_t fenetre_maximisee = 0;
  std::array<std::int32_t, 3> onglets_visibles{};  // photos, videos, other files
  std::int32_t limite_pieces_jointes = 0;
  std::int32_t limite_photos = 0;
  std::int32_t memorise_mot_de_passe = 0;
  std::array<std::string, 12> programmes_par_type;
  std::array<std::int32_t, 3> listes_au_rappel{};  // photos, videos, files
  // The mail tool's address book, never edited here.
  std::array<std::string, 100> carnet_adresses;
  std::int32_t nombre_adresses = 0;

  // Record images.
  DonneesEchange donnees_echange;
  BlocProgrammes bloc_programmes;
  ReglagesSysteme reglages_systeme;
  ListesCollection listes_collection;
  HistoriqueEnvois historique_envois;
  // The history file belongs to another build (its size is that build's) or
  // could not be read: it is neither read nor written over.
  bool historique_etranger = false;
  // The same for clients.inf.
  bool clients_etranger = false;
  CarnetClients carnet_clients{Edition::Classeur};
  ContexteAffichage contexte_affichage;
};
extern EtatGlobales etat_globales;

// The slices use the members under their own names.
inline Edition& edition = etat_globales.edition;
inline std::string& nom_reglages_systeme = etat_globales.nom_reglages_systeme;
inline std::string& dossier_installation = etat_globales.dossier_installation;
inline std::int32_t& acces_par_menu = etat_globales.acces_par_menu;
inline std::int32_t& position_onglets = etat_globales.position_onglets;
inline std::array<std::string, 16>& serveurs_ftp = etat_globales.serveurs_ftp;
inline std::array<std::string, 16>& utilisateurs_ftp = etat_globales.utilisateurs_ftp;
inline std::array<std::string, 16>& mots_de_passe_ftp = etat_globales.mots_de_passe_ftp;
inline std::array<std::string, 15>& projets_recents = etat_globales.projets_recents;
inline std::array<std::string, 100>& adresses_destinataires = etat_globales.adresses_destinataires;
inline std::array<std::string, 100>& societes_destinataires = etat_globales.societes_destinataires;
inline std::string& adresse_emetteur = etat_globales.adresse_emetteur;
inline std::string& date_sauvegarde_destinataires = etat_globales.date_sauvegarde_destinataires;
inline std::string& date_restauration_destinataires = etat_globales.date_restauration_destinataires;
inline ListeHistorique& liste_historique = etat_globales.liste_historique;
inline std::array<std::string, 12>& programmes_appeles = etat_globales.programmes_appeles;
inline std::string& mot_de_passe_smtp = etat_globales.mot_de_passe_smtp;
inline std::string& utilisateur_smtp = etat_globales.utilisateur_smtp;
inline std::string& emetteur_enregistre = etat_globales.emetteur_enregistre;
inline std::string& chemin_quicktime = etat_globales.chemin_quicktime;
inline std::string& chemin_vlc = etat_globales.chemin_vlc;
inline std::int32_t& choix_lecteur_video = etat_globales.choix_lecteur_video;
inline std::int32_t& recadrage_automatique = etat_globales.recadrage_automatique;
inline std::int32_t& fenetre_maximisee = etat_globales.fenetre_maximisee;
inline std::array<std::int32_t, 3>& onglets_visibles = etat_globales.onglets_visibles;
inline std::int32_t& limite_pieces_jointes = etat_globales.limite_pieces_jointes;
inline std::int32_t& limite_photos = etat_globales.limite_photos;
inline std::int32_t& memorise_mot_de_passe = etat_globales.memorise_mot_de_passe;
inline std::array<std::string, 12>& programmes_par_type = etat_globales.programmes_par_type;
inline std::array<std::int32_t, 3>& listes_au_rappel = etat_globales.listes_au_rappel;
inline std::array<std::string, 100>& carnet_adresses = etat_globales.carnet_adresses;
inline std::int32_t& nombre_adresses = etat_globales.nombre_adresses;
inline DonneesEchange& donnees_echange = etat_globales.donnees_echange;
inline BlocProgrammes& bloc_programmes = etat_globales.bloc_programmes;
inline ReglagesSysteme& reglages_systeme = etat_globales.reglages_systeme;
inline ListesCollection& listes_collection = etat_globales.listes_collection;
inline HistoriqueEnvois& historique_envois = etat_globales.historique_envois;
inline bool& historique_etranger = etat_globales.historique_etranger;
inline bool& clients_etranger = etat_globales.clients_etranger;
inline CarnetClients& carnet_clients = etat_globales.carnet_clients;
inline ContexteAffichage& contexte_affichage = etat_globales.contexte_affichage;

// Every variable above back to its start value (the edition and the settings
// store name included), and the interface language.
void reinitialise_globales();

}  // namespace ostrel
