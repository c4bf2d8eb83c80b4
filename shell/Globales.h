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

// The build these sources serve, and its settings store's file name.
extern Edition edition;
extern std::string nom_reglages_systeme;

// The program folder: the folder current at start.
extern std::string dossier_installation;

// Settings store.
// (langue_interface, the interface language, is declared with the texts: family/Langues.h.)
extern std::int32_t acces_par_menu;
extern std::int32_t position_onglets;
// Slot 0 is the entry being edited; 1..15 are stored. Passwords are held revealed.
extern std::array<std::string, 16> serveurs_ftp;
extern std::array<std::string, 16> utilisateurs_ftp;
extern std::array<std::string, 16> mots_de_passe_ftp;

// collection.inf.
extern std::array<std::string, 15> projets_recents;
extern std::array<std::string, 100> adresses_destinataires;
extern std::array<std::string, 100> societes_destinataires;
extern std::string adresse_emetteur;
extern std::string date_sauvegarde_destinataires;
extern std::string date_restauration_destinataires;

// historique.inf.
extern ListeHistorique liste_historique;

// prog.inf: slot 0 is the command line being started.
extern std::array<std::string, 12> programmes_appeles;

// clients.inf.
extern std::string mot_de_passe_smtp;  // held revealed
extern std::string utilisateur_smtp;
extern std::string emetteur_enregistre;  // sender text of the mail tab at start
extern std::string chemin_quicktime;
extern std::string chemin_vlc;
extern std::int32_t choix_lecteur_video;  // 1 viewer, 2 QuickTime, 3 VLC
extern std::int32_t recadrage_automatique;
extern std::int32_t fenetre_maximisee;
extern std::array<std::int32_t, 3> onglets_visibles;  // photos, videos, other files
extern std::int32_t limite_pieces_jointes;
extern std::int32_t limite_photos;
extern std::int32_t memorise_mot_de_passe;
extern std::array<std::string, 12> programmes_par_type;
extern std::array<std::int32_t, 3> listes_au_rappel;  // photos, videos, files
// The mail tool's address book, never edited here.
extern std::array<std::string, 100> carnet_adresses;
extern std::int32_t nombre_adresses;

// Record images.
extern DonneesEchange donnees_echange;
extern BlocProgrammes bloc_programmes;
extern ReglagesSysteme reglages_systeme;
extern ListesCollection listes_collection;
extern HistoriqueEnvois historique_envois;
extern CarnetClients carnet_clients;
extern ContexteAffichage contexte_affichage;

// Every variable above back to its start value (the edition and the settings
// store name included).
void reinitialise_globales();

}  // namespace ostrel
