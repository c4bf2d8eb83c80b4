#pragma once
// historique.inf: the sent-mail history, 260 slots per table of which 0..99 are used.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

class HistoriqueEnvois : public ImageStore {
 public:
  static constexpr std::size_t Taille = 17981608;
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr int SlotsParTable = 260;
  static constexpr int EntreesUtilisees = 100;
  static constexpr int PiecesParEntree = 260;

  // Offsets of the six text tables.
  enum Table : std::size_t {
    Dates = 8,
    Destinataires = 67608,
    Expediteurs = 135208,
    Noms = 202808,
    Corps = 270408,
    Objets = 338008,
  };
  static constexpr std::size_t Pieces = 405608;
  // The six text tables, in file order.
  static constexpr std::array<Table, 6> Tables = {Dates, Destinataires, Expediteurs, Noms, Corps, Objets};

  HistoriqueEnvois() : ImageStore(Taille) {}

  std::int32_t nombre_envois() const { return entier(0); }
  void set_nombre_envois(std::int32_t v) { set_entier(0, v); }

  std::string champ(Table t, int i) const { return texte(offset(t, i), LargeurTexte); }
  void set_champ(Table t, int i, const std::string& v) { set_texte(offset(t, i), LargeurTexte, v); }
  std::string piece(int i, int j) const { return texte(offset_piece(i, j), LargeurTexte); }
  // An attachment's path: refused (false) when it does not fit.
  bool set_piece(int i, int j, const std::string& v) { return set_chemin(offset_piece(i, j), LargeurTexte, v); }

  // Zeroes the six texts and the attachments of entry i.
  void vide_entree(int i);

  static std::size_t offset(Table t, int i);
  static std::size_t offset_piece(int i, int j);
};

}  // namespace ostrel
