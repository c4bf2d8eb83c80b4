#pragma once
// The sent-mail history store: six text tables and the attachment lines of 100
// entries, in the byte layout of the build that owns the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "family/ImageStore.h"

namespace ostrel {

// Where each part of one build's history lies in its file, and how its reader
// and writer treat the entries. A build describes its own; the code reading and
// writing the store takes everything from here.
struct DispositionHistorique {
  const char* fichier;                    // in the program folder
  std::size_t taille;                     // one record
  std::array<std::size_t, 6> tables;      // date, recipient, sender, name, body, subject
  std::array<std::size_t, 6> largeurs;    // each table's slot width
  std::size_t pieces;                     // line l of entry e: pieces + pas_pieces x e + 260 x l
  std::size_t pas_pieces;
  // true: every entry 0..99 is read and written in its place, empty ones too;
  // false: only entries with a recipient are read, and the writer packs them from slot 1.
  bool en_place;
  // Sizes of other builds' stores of the same name: such a file is neither read
  // nor written over, and the user is told.
  std::vector<std::size_t> tailles_etrangeres;
  // true: a missing, short or long file is written as one whole record at
  // start; false: reading never changes the file's size (a longer file is
  // read as its first record), and the close writes one record.
  bool complete_a_la_lecture = true;
};

// The main build's 17,981,608-byte layout: tables of 260 slots, 0..99 used.
const DispositionHistorique& disposition_historique_principale();
// The collection edition's 7,064,008-byte `historique`: bodies and subjects of
// 1,000 bytes, every entry in its place.
const DispositionHistorique& disposition_historique_collection();

class HistoriqueEnvois : public ImageStore {
 public:
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr int EntreesUtilisees = 100;
  static constexpr int PiecesParEntree = 260;

  // The six text tables, in file order.
  enum Table : std::size_t { Dates, Destinataires, Expediteurs, Noms, Corps, Objets };
  static constexpr std::array<Table, 6> Tables = {Dates, Destinataires, Expediteurs, Noms, Corps, Objets};

  HistoriqueEnvois() : HistoriqueEnvois(disposition_historique_principale()) {}
  explicit HistoriqueEnvois(const DispositionHistorique& d) : ImageStore(d.taille), disposition_(&d) {}

  const DispositionHistorique& disposition() const { return *disposition_; }

  std::int32_t nombre_envois() const { return entier(0); }
  void set_nombre_envois(std::int32_t v) { set_entier(0, v); }

  std::string champ(Table t, int i) const { return texte(offset(t, i), disposition_->largeurs[t]); }
  void set_champ(Table t, int i, const std::string& v) { set_texte(offset(t, i), disposition_->largeurs[t], v); }
  std::string piece(int i, int j) const { return texte(offset_piece(i, j), LargeurTexte); }
  // An attachment's path: refused (false) when it does not fit.
  bool set_piece(int i, int j, const std::string& v) { return set_chemin(offset_piece(i, j), LargeurTexte, v); }

  // Zeroes the six texts and the attachments of entry i.
  void vide_entree(int i);

  std::size_t offset(Table t, int i) const;
  std::size_t offset_piece(int i, int j) const;

 private:
  const DispositionHistorique* disposition_;
};

}  // namespace ostrel
