#pragma once
// The library's state: it lasts from one opening of the window to the next in
// one run of the calling program, from the same program folder. The routines
// that another library of the family may share take it as an argument, so
// that two libraries in one process never share globals.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "family/DonneesEchange.h"
#include "family/ImageStore.h"

namespace lib_pellago {

// pellago.inf and pellago1.inf: one record of 4,196 bytes each.
struct RecentsArchives {
  static constexpr std::size_t Taille = 4196;
  static constexpr int Emplacements = 15;
  static constexpr std::size_t LargeurChemin = 260;
  ostrel::ImageStore record{Taille};

  std::int32_t langue() const { return record.entier(0); }
  std::int32_t dernier_emplacement() const { return record.entier(284); }
  std::int32_t emplacement_courant() const { return record.entier(288); }
  void set_dernier_emplacement(std::int32_t v) { record.set_entier(284, v); }
  void set_emplacement_courant(std::int32_t v) { record.set_entier(288, v); }
  std::string chemin(int k) const { return record.texte(292 + LargeurChemin * k, LargeurChemin); }
  bool set_chemin(int k, const std::string& v) {
    return record.set_chemin(292 + LargeurChemin * k, LargeurChemin, v);
  }
};

struct EtatPellago {
  // The program folder, native and absolute; every path is built from it.
  std::string dossier_installation;
  std::int32_t sujet_aide = 1;
  ostrel::DonneesEchange donnees_echange;
  // The part of clients.inf the library reads (the record keeps what the last reading left).
  ostrel::ImageStore carnet_clients{4376};
  std::string chemin_quicktime, chemin_vlc;
  std::int32_t choix_lecteur_video = 1;
  std::int32_t limite_pieces_jointes = 0;
  RecentsArchives recents_export;  // pellago.inf: the recalled export archives
  RecentsArchives recents_import;  // pellago1.inf: the opened received archives
  ostrel::ImageStore etat_langue{28};  // pstat7.000

  int annee_du_jour = 0;
  std::int32_t index_annee_en_cours = -1;
  std::string annee_export, annee_import;
  std::string prefixe_source;
  std::string dossier_source_export, dossier_source_import;

  std::int32_t archive_a_nommer = 1;
  std::int32_t archive_prete = 0;
  std::uint8_t liste_archive_modifiee = 0;
  std::int32_t archive_rappelee = 0;
  std::int32_t nom_archive_verifie = 0;
  std::int32_t coches_import = 0, coches_export = 0;
  std::int32_t liste_prete = 0;
  std::string chemin_archive, chemin_rappel;
  // The import tab: where the chosen file came from, the collection it goes to.
  std::string dossier_reception, dossier_destination;
  std::int32_t photo_jpg = 0;
  std::int32_t compteur_regle = 0;
  std::int32_t etat_destination = 1;
  std::int32_t lecture_permise = 0;
  std::string video_choisie;
  // The current archive: its accepted name and the year of its folder, fixed
  // when the name is accepted or the archive recalled.
  std::string nom_archive;
  std::string annee_archive;
  std::int32_t poids_archive = 0;

  // The listings of the folder scanners, with their counts.
  std::vector<std::string> fichiers_dossier, images_bmp, fichiers_choisis, collections,
      dossiers_images;
  std::int32_t nombre_fichiers = 0, nombre_choisis = 0, nombre_collections = 0,
               nombre_dossiers_images = 0;
};

// The one state of this library.
extern EtatPellago etat;

// Paths under the program folder.
std::string chemin_programme(const EtatPellago& e, const std::string& relatif);
std::string dossier_archives_annee(const EtatPellago& e, const std::string& annee);
// A fresh name for a re-encoded picture in the user's private scratch folder,
// never beside the user's files.
std::string fichier_provisoire();

}  // namespace lib_pellago
