#pragma once
// A store's record image: the exact bytes of its file, with typed access by offset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win32/StoreFile.h"

namespace ostrel {

class ImageStore {
 public:
  explicit ImageStore(std::size_t taille) : octets_(taille) {}

  std::size_t taille() const { return octets_.size(); }
  std::uint8_t* data() { return octets_.data(); }
  const std::uint8_t* data() const { return octets_.data(); }

  // Little-endian 32-bit signed integer at `offset`.
  std::int32_t entier(std::size_t offset) const;
  void set_entier(std::size_t offset, std::int32_t valeur);

  std::uint8_t octet(std::size_t offset) const;
  void set_octet(std::size_t offset, std::uint8_t valeur);

  // Zero-terminated text field of `largeur` bytes at `offset`.
  std::string texte(std::size_t offset, std::size_t largeur) const;
  void set_texte(std::size_t offset, std::size_t largeur, std::string_view texte);
  // A path or file name field: a path that does not fit is refused, never cut,
  // and the field keeps what it held. False when refused.
  bool set_chemin(std::size_t offset, std::size_t largeur, std::string_view chemin);
  // Zeroes the whole field, not only its first byte.
  void efface(std::size_t offset, std::size_t largeur);

  void remet_a_zero();

  // The file's first bytes over the image (the rest keeps its values).
  win32::StoreRead lit(const std::string& chemin) { return lit_prefixe(chemin, taille()); }
  win32::StoreRead lit_prefixe(const std::string& chemin, std::size_t longueur);
  // Reads, then writes the whole image back when the file is not exactly one
  // record long (a missing or short file is completed). False when it cannot be opened.
  bool lit_et_complete(const std::string& chemin);
  // The whole image, or its first `longueur` bytes, replaces the file.
  bool ecrit(const std::string& chemin) const { return ecrit_prefixe(chemin, taille()); }
  bool ecrit_prefixe(const std::string& chemin, std::size_t longueur) const;

 private:
  void verifie(std::size_t offset, std::size_t largeur) const;
  win32::StoreImage octets_;
};

}  // namespace ostrel
