#pragma once
// The library's state: it lasts from one opening of the window to the next in
// one run of the calling program, from the same program folder (language,
// recent archives, archive flags).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "family/DonneesEchange.h"

namespace lib_quindel {

// A ring of the 15 archive paths last recalled or opened.
struct Anneau {
  static constexpr int Emplacements = 15;
  static constexpr std::size_t LargeurChemin = 260;
  std::array<std::string, Emplacements> chemins;
  std::int32_t compteur = 0;
  // Records a path: -1 when it is already there (or too long for a slot),
  // else the slot it went into (the first path takes slot 1, the fifteenth slot 0).
  int enregistre(const std::string& chemin);
};

struct EtatQuindel {
  std::string dossier_installation;  // native, absolute
  std::int32_t sujet_aide = 1;
  ostrel::DonneesEchange donnees_echange;
  int annee_du_jour = 0;
  std::int32_t index_annee_en_cours = -1;
  std::string annee_images;

  // The export archive in the window.
  std::uint8_t contenu_modifie = 0;
  std::int32_t archive_rappelee = 0;
  std::int32_t nom_valide = 0;
  std::int32_t nouvelle_archive = 1;
  std::int32_t archive_creee = 0;
  std::int32_t envoi_possible = 0;
  std::int32_t taille_archive_ko = 0;
  std::string nom_archive;          // the accepted or recalled name
  std::string nom_fichier_archive;  // <name>.zip, in the current year's folder of Archives_E
  std::string archive_choisie;

  Anneau archives_recentes_export, archives_recentes_import;

  std::vector<std::string> table_sources, table_noms;
  std::string prefixe_sources;

  // The import side.
  std::string archive_ouverte;  // the archive whose files lie in the work folder
  // The entries of that archive the kit would not unpack, one a line with its reason.
  std::string entrees_laissees;
  std::string nom_collection_importee;
  std::string dossier_liste;
  std::int32_t archive_juste_ouverte = 0;
};

extern EtatQuindel etat;

constexpr int MaxNoms = 3999;

std::string chemin_programme(const EtatQuindel& e, const std::string& relatif);
std::string annee_courante(const EtatQuindel& e);
// Archives_E/<current year>, Archives_R/<current year>/temp.
std::string annee_archives(const EtatQuindel& e);
std::string dossier_reception(const EtatQuindel& e);

// Bare file names of the ordinary files of `dossier`, "prov.bmp" and "pstat7.000" left out.
std::vector<std::string> liste_fichiers_dossier(const std::string& dossier);
// The same, "clients.inf" also left out, each after `prefixe`.
std::vector<std::string> liste_fichiers_sources(const std::string& dossier, const std::string& prefixe);
// The sub-folders of `dossier` without a dot in their name, "old" left out.
std::vector<std::string> liste_collections(const std::string& dossier);
// The number of .bmp drawings lying directly in `dossier`.
int compte_dessins(const std::string& dossier);

// pellago.inf and pellago1.inf: the file as it is, with the language and the
// ring's paths put in their places; every other byte is kept.
bool ecrit_liste_archives(const EtatQuindel& e);

}  // namespace lib_quindel
