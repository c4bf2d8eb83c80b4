#pragma once
// prog.inf: the installation's command lines of the sibling programs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/ImageStore.h"

namespace ostrel {

class BlocProgrammes : public ImageStore {
 public:
  static constexpr std::size_t Taille = 2872;
  static constexpr int NombreLignes = 11;
  static constexpr std::size_t LargeurLigne = 260;
  static constexpr int LigneDernierOutil = 9;
  static constexpr int LigneDecompression = 10;

  BlocProgrammes() : ImageStore(Taille) {}

  // File slot k, 0..10.
  std::string ligne(int k) const { return texte(offset_ligne(k), LargeurLigne); }
  // A command line names a program: refused (false) when it does not fit.
  bool set_ligne(int k, const std::string& v) { return set_chemin(offset_ligne(k), LargeurLigne, v); }
  std::int32_t marqueur_mannequin() const { return entier(2860); }
  std::int32_t format_mannequin() const { return entier(2864); }

  static std::size_t offset_ligne(int k);
};

}  // namespace ostrel
