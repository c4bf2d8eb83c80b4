#pragma once
// clients.inf: mail login, players, document-type programs, settings switches,
// and the mail tool's address book, which shares the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/Edition.h"
#include "family/ImageStore.h"

namespace ostrel {

// Field offsets of one edition's layout; Absent for a field that layout lacks.
struct DispositionClients {
  static constexpr std::size_t Absent = static_cast<std::size_t>(-1);
  std::size_t taille;
  std::size_t utilisateur_smtp;  // char[100]
  std::size_t emetteur;          // char[550]
  std::size_t chemin_quicktime;
  std::size_t chemin_vlc;
  std::size_t choix_lecteur_video;
  std::size_t recadrage_automatique;
  std::size_t fenetre_maximisee;
  std::size_t onglets_visibles;  // three int32
  std::size_t limite_pieces_jointes;
  std::size_t limite_photos;
  std::size_t memorise_mot_de_passe;
  std::size_t programmes_par_type;  // twelve char[260]
  std::size_t listes_au_rappel;     // three int32

  static const DispositionClients& pour(Edition e);
};

class CarnetClients : public ImageStore {
 public:
  static constexpr std::size_t TailleClasseur = 7636;
  static constexpr std::size_t TailleCollection = 7532;
  static constexpr int NombreAdresses = 100;
  static constexpr std::size_t LargeurAdresse = 30;
  static constexpr std::size_t OffsetNombreAdresses = 3000;
  static constexpr std::size_t OffsetMotDePasse = 3004;
  static constexpr std::size_t LargeurMotDePasse = 30;
  // The address book and its count: the part the mail tool owns.
  static constexpr std::size_t TailleCarnet = 3004;
  static constexpr std::size_t LargeurUtilisateur = 100;
  static constexpr std::size_t LargeurEmetteur = 550;
  static constexpr std::size_t LargeurChemin = 260;
  static constexpr int NombreProgrammes = 12;

  explicit CarnetClients(Edition e = Edition::Classeur)
      : ImageStore(DispositionClients::pour(e).taille), edition_(e) {}

  Edition edition() const { return edition_; }
  const DispositionClients& disposition() const { return DispositionClients::pour(edition_); }

  std::string adresse(int k) const { return texte(LargeurAdresse * k, LargeurAdresse); }
  void set_adresse(int k, const std::string& v) { set_texte(LargeurAdresse * k, LargeurAdresse, v); }
  std::int32_t nombre_adresses() const { return entier(OffsetNombreAdresses); }
  void set_nombre_adresses(std::int32_t v) { set_entier(OffsetNombreAdresses, v); }
  std::string champ_mot_de_passe() const { return texte(OffsetMotDePasse, LargeurMotDePasse); }
  void set_champ_mot_de_passe(const std::string& v) { set_texte(OffsetMotDePasse, LargeurMotDePasse, v); }

  // Program slot k (0..11).
  std::size_t offset_programme(int k) const;

 private:
  Edition edition_;
};

}  // namespace ostrel
