#pragma once
// bloc_collect94: the earlier collection build's one record of settings and
// lists, kept in two generations in the configuration folder: collect94.bin,
// written by every language change and at close, and collect94_old.bin, the
// state of the last close, read back only by "Restauration".
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/CheminsRefuses.h"
#include "family/ImageReglages.h"

namespace ostrel {

// Where the record's fields live in memory while the program runs.
struct MemoireCollect94 {
  std::int32_t& langue;
  std::array<std::string, 15>& projets_recents;           // 1..14 stored, 0 never
  std::array<std::string, 15>& historique_destinataires;  // 0..14 stored, 1..14 shown
  std::string& emetteur_memorise;
  std::int32_t& acces_par_menu;
  TablesFtp ftp;                                          // 1..15 stored
};

class BlocCollect94 : public ImageReglages {
 public:
  static constexpr std::size_t Taille = 20580;
  static constexpr const char* NomFichier = "collect94.bin";
  static constexpr const char* NomFichierAncien = "collect94_old.bin";
  static constexpr int DernierRecentStocke = 14;
  static constexpr int NombreDestinataires = 15;

  BlocCollect94() : ImageReglages(Taille, 8100, 12260, 16420) {}

  // Recent project k, 1..14; a path: refused (false) when it does not fit.
  std::string projet_recent(int k) const { return texte(offset_recent(k), LargeurTexte); }
  bool set_projet_recent(int k, const std::string& v) { return set_chemin(offset_recent(k), LargeurTexte, v); }
  // Recipient k, 0..14.
  std::string destinataire(int k) const { return texte(offset_destinataire(k), LargeurTexte); }
  void set_destinataire(int k, const std::string& v) { set_texte(offset_destinataire(k), LargeurTexte, v); }
  std::string emetteur() const { return texte(7832, LargeurTexte); }
  void set_emetteur(const std::string& v) { set_texte(7832, LargeurTexte, v); }

  // `dossier` is the configuration folder (win32::ConfigFolder() in the programs).
  static std::string chemin(const std::string& dossier) { return dossier + "/" + NomFichier; }
  static std::string chemin_ancien(const std::string& dossier) { return dossier + "/" + NomFichierAncien; }

  // At start: collect94.bin into the image, then into memory. Only the first
  // record is read, a shorter file fills what it holds, and the file keeps its
  // size; a missing file is made holding the image. Failed: neither the image
  // nor memory changed (the caller tells the user, texte_collect94_illisible).
  win32::StoreRead lecture(const std::string& dossier, MemoireCollect94& m) {
    return lit_generation(chemin(dossier), m);
  }
  // "Restauration": the same from collect94_old.bin; a missing one is made
  // holding the image as the last reading or writing of collect94.bin left it.
  win32::StoreRead lecture_ancien(const std::string& dossier, MemoireCollect94& m) {
    return lit_generation(chemin_ancien(dossier), m);
  }
  // Memory into the image, the image replacing collect94.bin. Paths that do
  // not fit their slot are noted in `refuses`. False when the write failed.
  bool sauvegarde(const std::string& dossier, const MemoireCollect94& m, CheminsRefuses& refuses);
  // At close: collect94.bin, then collect94_old.bin from the same image.
  bool sauvegarde_fermeture(const std::string& dossier, const MemoireCollect94& m, CheminsRefuses& refuses);

  static std::size_t offset_recent(int k);
  static std::size_t offset_destinataire(int k);

 private:
  win32::StoreRead lit_generation(const std::string& fichier, MemoireCollect94& m);
  void repand(MemoireCollect94& m) const;
};

// The message for a store that cannot be read, naming the file and why; the
// values in memory are kept.
std::string texte_collect94_illisible(const std::string& fichier, std::int32_t langue);

}  // namespace ostrel
