#pragma once
// The machine-wide settings store (initialise22.bin and its siblings).
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageReglages.h"

namespace ostrel {

class ReglagesSysteme : public ImageReglages {
 public:
  static constexpr std::size_t Taille = 20584;
  static constexpr int NombreRecents = 15;

  ReglagesSysteme() : ImageReglages(Taille, 8104, 12264, 16424) {}

  // The picture an outside mail-reception tool left in Recu, by its name.
  std::string image_recue() const { return texte(20, LargeurTexte); }
  void set_image_recue(const std::string& v) { set_texte(20, LargeurTexte, v); }
  std::string copie_recent(int k) const { return texte(offset_copie_recent(k), LargeurTexte); }
  // A path: refused (false) when it does not fit.
  bool set_copie_recent(int k, const std::string& v) { return set_chemin(offset_copie_recent(k), LargeurTexte, v); }
  std::int32_t position_onglets() const { return entier(8100); }
  void set_position_onglets(std::int32_t v) { set_entier(8100, v); }

  static std::size_t offset_copie_recent(int k);
};

}  // namespace ostrel
