#pragma once
// historique: the collection edition's sent-mail history, one record of 100
// entries kept in place (entry k of the working list is slot k of the file).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/CheminsRefuses.h"
#include "family/ImageStore.h"
#include "family/ListeHistorique.h"

namespace ostrel {

class HistoriqueEnvoisEdition : public ImageStore {
 public:
  static constexpr const char* NomFichier = "historique";
  static constexpr std::size_t Taille = 7064008;
  static constexpr int NombreEntrees = 100;
  static constexpr int PiecesParEntree = 260;
  static constexpr std::size_t LargeurTexte = 260;  // dates, addresses, names, attachment names
  static constexpr std::size_t LargeurLongue = 1000;  // bodies and subjects

  // Offsets of the six text tables; offset 4 is reserved and kept as read.
  enum Table : std::size_t {
    Dates = 8,
    Destinataires = 26008,
    Expediteurs = 52008,
    Noms = 78008,
    Corps = 104008,
    Objets = 204008,
  };
  static constexpr std::size_t Pieces = 304008;
  // The six text tables, in file order (the working list's order too).
  static constexpr std::array<Table, ListeHistorique::NombreTextes> Tables = {Dates,  Destinataires, Expediteurs,
                                                                             Noms,   Corps,         Objets};

  HistoriqueEnvoisEdition() : ImageStore(Taille) {}

  // The entry written last.
  std::int32_t index() const { return entier(0); }
  void set_index(std::int32_t v) { set_entier(0, v); }

  std::string champ(Table t, int i) const { return texte(offset(t, i), largeur(t)); }
  // A text longer than its slot is cut at a character boundary.
  void set_champ(Table t, int i, const std::string& v) { set_texte(offset(t, i), largeur(t), v); }
  std::string piece(int i, int j) const { return texte(offset_piece(i, j), LargeurTexte); }
  // An attachment's name: refused (false) when it does not fit.
  bool set_piece(int i, int j, const std::string& v) { return set_chemin(offset_piece(i, j), LargeurTexte, v); }
  // Zeroes the six texts and the attachments of entry i.
  void vide_entree(int i);

  static std::size_t largeur(Table t) { return t == Corps || t == Objets ? LargeurLongue : LargeurTexte; }
  static std::size_t offset(Table t, int i);
  static std::size_t offset_piece(int i, int j);

  // Reads the file's first record (a shorter file leaves the rest empty, a
  // missing one is created empty; the file's size never changes) into every
  // entry of `liste` and its index. False when the store could not be read:
  // it is then never written over.
  bool lit_liste(const std::string& chemin, ListeHistorique& liste);
  // Writes every entry of `liste` into its own slot and the index at offset 0,
  // and replaces the file with the whole record. Attachment names that do not
  // fit are left out and noted in `refuses`. False, and nothing written, when
  // the store was not read first or the write failed.
  bool ecrit_liste(const std::string& chemin, const ListeHistorique& liste, CheminsRefuses& refuses);

  // The edition's clean-up of the working list: every entry's texts and
  // attachments but its sender address; the index stays.
  static void efface_envois(ListeHistorique& liste);

 private:
  bool lu_ = false;
};

}  // namespace ostrel
