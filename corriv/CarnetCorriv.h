#pragma once
// The mail tool's part of clients.inf: its first 3,068 bytes (address book,
// count, remembered password, sender address, remember flag). The rest of the
// file belongs to the main program and is kept byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corriv {

class CarnetCorriv {
 public:
  static constexpr std::size_t Taille = 3068;
  static constexpr std::size_t OffsetExpediteur = 3034;
  static constexpr std::size_t LargeurExpediteur = 30;
  static constexpr std::size_t OffsetDrapeau = 3064;

  // 0 when read, 1 when the file can be neither opened nor created.
  int lit(const std::string& chemin);
  // Writes the part back in place through a temporary file; 0 when written.
  int ecrit(const std::string& chemin);

  int nombre_adresses() const;
  std::string adresse(int k) const;

  std::string expediteur;            // cut to 29 characters when written
  std::string mot_de_passe;          // the password to remember, revealed
  std::int32_t memorise = 0;         // 1 remembered, 0 not

 private:
  std::array<std::uint8_t, Taille> image_{};
  // What was read, so that only changed fields are written again.
  std::string expediteur_lu_, mot_de_passe_lu_;
  std::int32_t memorise_lu_ = 0;
};

}  // namespace corriv
