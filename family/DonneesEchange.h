#pragma once
// donnees.inf: the exchange record handed to the import/export libraries and the plug-ins.
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

class DonneesEchange : public ImageStore {
 public:
  static constexpr std::size_t Taille = 544;
  // The shorter records some plug-ins write from offset 0.
  static constexpr std::size_t PrefixeMannequin = 284;
  static constexpr std::size_t PrefixeTissu = 52;
  static constexpr std::size_t PrefixeDegrades = 84;
  static constexpr std::size_t LargeurNomTissu = 32;
  static constexpr std::size_t LargeurTexte = 260;

  DonneesEchange() : ImageStore(Taille) {}

  std::int32_t langue() const { return entier(0); }  // or a plug-in's result code
  void set_langue(std::int32_t v) { set_entier(0, v); }
  std::int32_t mode() const { return entier(4); }
  void set_mode(std::int32_t v) { set_entier(4, v); }
  std::int32_t hauteur_page() const { return entier(8); }  // or an accessory category
  void set_hauteur_page(std::int32_t v) { set_entier(8, v); }
  std::int32_t type_page() const { return entier(12); }
  void set_type_page(std::int32_t v) { set_entier(12, v); }
  std::int32_t copie_langue() const { return entier(16); }
  void set_copie_langue(std::int32_t v) { set_entier(16, v); }
  // The colour chart's record: the gradient code @0 and the language @4.
  std::int32_t code_nuancier() const { return entier(0); }
  void set_code_nuancier(std::int32_t v) { set_entier(0, v); }
  std::int32_t langue_nuancier() const { return entier(4); }
  void set_langue_nuancier(std::int32_t v) { set_entier(4, v); }
  std::string chemin() const { return texte(20, LargeurTexte); }
  // The path and names below are refused (false) when they do not fit.
  bool set_chemin(const std::string& v) { return ImageStore::set_chemin(20, LargeurTexte, v); }
  // The fabric bank's 52-byte record holds a 32-byte name at offset 20.
  std::string nom_tissu() const { return texte(20, LargeurNomTissu); }
  bool set_nom_tissu(const std::string& v) { return ImageStore::set_chemin(20, LargeurNomTissu, v); }
  std::string second_texte() const { return texte(280, LargeurTexte); }
  bool set_second_texte(const std::string& v) { return ImageStore::set_chemin(280, LargeurTexte, v); }
};

}  // namespace ostrel
