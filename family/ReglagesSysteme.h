#pragma once
// The machine-wide settings store (initialise22.bin and its siblings).
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

class ReglagesSysteme : public ImageStore {
 public:
  static constexpr std::size_t Taille = 20584;
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr int NombreRecents = 15;
  static constexpr int NombreFtp = 16;

  ReglagesSysteme() : ImageStore(Taille) {}

  std::int32_t langue() const { return entier(0); }
  void set_langue(std::int32_t v) { set_entier(0, v); }
  // The picture an outside mail-reception tool left in Recu, by its name.
  std::string image_recue() const { return texte(20, LargeurTexte); }
  void set_image_recue(const std::string& v) { set_texte(20, LargeurTexte, v); }
  // Set in place by the recent-project commands.
  std::int32_t index_projet_recent() const { return entier(284); }
  void set_index_projet_recent(std::int32_t v) { set_entier(284, v); }
  std::int32_t projet_recent_courant() const { return entier(288); }
  void set_projet_recent_courant(std::int32_t v) { set_entier(288, v); }
  std::string copie_recent(int k) const { return texte(offset_copie_recent(k), LargeurTexte); }
  // A path: refused (false) when it does not fit.
  bool set_copie_recent(int k, const std::string& v) { return set_chemin(offset_copie_recent(k), LargeurTexte, v); }
  std::int32_t acces_par_menu() const { return entier(8096); }
  void set_acces_par_menu(std::int32_t v) { set_entier(8096, v); }
  std::int32_t position_onglets() const { return entier(8100); }
  void set_position_onglets(std::int32_t v) { set_entier(8100, v); }

  // FTP slot k, 0..15; the password field holds the protected form.
  std::string serveur_ftp(int k) const { return texte(offset_ftp(8104, k), LargeurTexte); }
  void set_serveur_ftp(int k, const std::string& v) { set_texte(offset_ftp(8104, k), LargeurTexte, v); }
  std::string utilisateur_ftp(int k) const { return texte(offset_ftp(12264, k), LargeurTexte); }
  void set_utilisateur_ftp(int k, const std::string& v) { set_texte(offset_ftp(12264, k), LargeurTexte, v); }
  std::string champ_mot_de_passe_ftp(int k) const { return texte(offset_ftp(16424, k), LargeurTexte); }
  void set_champ_mot_de_passe_ftp(int k, const std::string& v) { set_texte(offset_ftp(16424, k), LargeurTexte, v); }

  static std::size_t offset_copie_recent(int k);
  static std::size_t offset_ftp(std::size_t table, int k);
};

}  // namespace ostrel
