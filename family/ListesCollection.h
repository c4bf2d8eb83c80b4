/*
 * Gives names to the fixed fields of a 56260-byte record whose bytes ImageStore holds. Each
 * accessor turns a slot into an offset, then reads or writes the text there, so a setter changes
 * only the image in memory until the inherited ecrit puts it in a file.
 */
#pragma once
// collection.inf: recent projects, recipients, sender and the recipient backup dates.
#include <cstddef>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

class ListesCollection : public ImageStore {
 public:
  // The fields fill the record exactly: recipients 3900 + 100 * 260 = 29900, companies up to
  // 55900, sender up to 56160, then two dates of 50 bytes end at 56260. Changing a width shifts
  // every later offset.
  static constexpr std::size_t Taille = 56260;
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr std::size_t LargeurDate = 50;
  static constexpr int DernierRecentStocke = 14;
  static constexpr int DernierDestinataireStocke = 99;

  ListesCollection() : ImageStore(Taille) {}

  // Recent project k, 1..14.
  std::string projet_recent(int k) const { return texte(offset_recent(k), LargeurTexte); }
  // A path: refused (false) when it does not fit.
  bool set_projet_recent(int k, const std::string& v) { return set_chemin(offset_recent(k), LargeurTexte, v); }
  // Recipient j, 0..99 (slot 0 is never stored by the program).
  std::string adresse(int j) const { return texte(offset_table(3900, j), LargeurTexte); }
  void set_adresse(int j, const std::string& v) { set_texte(offset_table(3900, j), LargeurTexte, v); }
  std::string societe(int j) const { return texte(offset_table(29900, j), LargeurTexte); }
  void set_societe(int j, const std::string& v) { set_texte(offset_table(29900, j), LargeurTexte, v); }
  std::string emetteur() const { return texte(55900, LargeurTexte); }
  void set_emetteur(const std::string& v) { set_texte(55900, LargeurTexte, v); }
  std::string date_sauvegarde() const { return texte(56160, LargeurDate); }
  void set_date_sauvegarde(const std::string& v) { set_texte(56160, LargeurDate, v); }
  std::string date_restauration() const { return texte(56210, LargeurDate); }
  void set_date_restauration(const std::string& v) { set_texte(56210, LargeurDate, v); }
  // This field lies between the end of recent slot 14 (3380 + 260 = 3640) and the recipients at
  // 3900.
  void vide_reserve() { set_texte(3640, LargeurTexte, ""); }

  static std::size_t offset_recent(int k);
  static std::size_t offset_table(std::size_t table, int j);
};

}  // namespace ostrel
