#pragma once
// historique: the collection edition's sent-mail history, one record of 100
// entries kept in place (entry k of the working list is slot k of the file).
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/CheminsRefuses.h"
#include "family/HistoriqueEnvois.h"
#include "family/ListeHistorique.h"

namespace ostrel {

class HistoriqueEnvoisEdition : public HistoriqueEnvois {
 public:
  static constexpr const char* NomFichier = "historique";
  static constexpr std::size_t Taille = 7064008;
  static constexpr int NombreEntrees = EntreesUtilisees;

  HistoriqueEnvoisEdition() : HistoriqueEnvois(disposition_historique_collection()) {}

  // The entry written last; offset 4 is reserved and kept as read.
  std::int32_t index() const { return nombre_envois(); }
  void set_index(std::int32_t v) { set_nombre_envois(v); }

  static std::size_t largeur(Table t) { return disposition_historique_collection().largeurs[t]; }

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
