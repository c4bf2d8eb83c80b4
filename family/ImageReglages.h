#pragma once
// The fields the family's settings records (initialise22.bin, collect94.bin)
// hold in the same places: the language, the recent-project counters, the
// access mode, and the FTP server list, three tables of 16 text slots (hosts,
// users, protected passwords) that each record puts where its layout says.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

struct TablesFtp {
  static constexpr int Nombre = 16;
  std::array<std::string, Nombre>& serveurs;
  std::array<std::string, Nombre>& utilisateurs;
  std::array<std::string, Nombre>& mots_de_passe;  // held revealed
};

class ImageReglages : public ImageStore {
 public:
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr int NombreFtp = TablesFtp::Nombre;

  std::int32_t langue() const { return entier(0); }
  void set_langue(std::int32_t v) { set_entier(0, v); }
  // The language to speak: French for a value no language table has, which
  // would leave every text unset.
  std::int32_t langue_connue() const {
    const std::int32_t l = langue();
    return l >= 0 && l <= 2 ? l : 0;
  }
  // Set in place by the recent-project commands.
  std::int32_t index_projet_recent() const { return entier(284); }
  void set_index_projet_recent(std::int32_t v) { set_entier(284, v); }
  std::int32_t projet_recent_courant() const { return entier(288); }
  void set_projet_recent_courant(std::int32_t v) { set_entier(288, v); }
  // 1 menu access, any other value tab access.
  std::int32_t acces_par_menu() const { return entier(8096); }
  void set_acces_par_menu(std::int32_t v) { set_entier(8096, v); }

  // FTP slot k, 0..15; the password field holds the protected form.
  std::string serveur_ftp(int k) const { return texte(offset_ftp(serveurs_, k), LargeurTexte); }
  void set_serveur_ftp(int k, const std::string& v) { set_texte(offset_ftp(serveurs_, k), LargeurTexte, v); }
  std::string utilisateur_ftp(int k) const { return texte(offset_ftp(utilisateurs_, k), LargeurTexte); }
  void set_utilisateur_ftp(int k, const std::string& v) { set_texte(offset_ftp(utilisateurs_, k), LargeurTexte, v); }
  std::string champ_mot_de_passe_ftp(int k) const { return texte(offset_ftp(mots_de_passe_, k), LargeurTexte); }
  void set_champ_mot_de_passe_ftp(int k, const std::string& v) {
    set_texte(offset_ftp(mots_de_passe_, k), LargeurTexte, v);
  }

  // Slots 1..15 into the working tables, the passwords revealed.
  void repand_ftp(const TablesFtp& t) const;
  // Slots 1..15 of the working tables into the record, the passwords
  // protected. Slot 0 is kept as read, but an older store may hold its
  // password in clear: it is protected like the others.
  void range_ftp(const TablesFtp& t);

 protected:
  // The offsets of the three tables.
  ImageReglages(std::size_t taille, std::size_t serveurs, std::size_t utilisateurs, std::size_t mots_de_passe)
      : ImageStore(taille), serveurs_(serveurs), utilisateurs_(utilisateurs), mots_de_passe_(mots_de_passe) {}

 private:
  static std::size_t offset_ftp(std::size_t table, int k);
  std::size_t serveurs_, utilisateurs_, mots_de_passe_;
};

}  // namespace ostrel
