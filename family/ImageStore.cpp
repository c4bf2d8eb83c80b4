/*
 * Holds a store file as one block of bytes and gives typed access to fields by offset. Each field
 * accessor passes through verifie before touching the bytes, so a wrong offset throws instead of
 * reaching outside the record. Loading and saving move the block, or its first part, as a whole;
 * field changes stay in memory until then.
 */
#include "family/ImageStore.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Files.h"
#include "platform/win32/TextSlot.h"

namespace ostrel {

void ImageStore::verifie(std::size_t offset, std::size_t largeur) const {
  // Subtracting, rather than adding offset and width, avoids wrap-around on huge values. In a
  // 100-byte record, offset 98 takes a width of 2 but not 4.
  if (offset > octets_.size() || largeur > octets_.size() - offset)
    throw std::out_of_range("store field beyond its record");
}

std::int32_t ImageStore::entier(std::size_t offset) const {
  verifie(offset, 4);
  const std::uint8_t* p = octets_.data() + offset;
  // Low byte first, whatever the machine's own order. Each byte is widened to unsigned before
  // shifting, as a shift by 24 could overflow a signed int.
  const std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                          std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  return static_cast<std::int32_t>(v);
}

void ImageStore::set_entier(std::size_t offset, std::int32_t valeur) {
  verifie(offset, 4);
  const auto v = static_cast<std::uint32_t>(valeur);
  std::uint8_t* p = octets_.data() + offset;
  // 258 is stored as the bytes 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint8_t ImageStore::octet(std::size_t offset) const {
  verifie(offset, 1);
  return octets_.data()[offset];
}

void ImageStore::set_octet(std::size_t offset, std::uint8_t valeur) {
  verifie(offset, 1);
  octets_.data()[offset] = valeur;
}

std::string ImageStore::texte(std::size_t offset, std::size_t largeur) const {
  verifie(offset, largeur);
  return win32::GetSlot(octets_.data() + offset, largeur);
}

void ImageStore::set_texte(std::size_t offset, std::size_t largeur, std::string_view texte) {
  verifie(offset, largeur);
  win32::SetSlot(octets_.data() + offset, largeur, texte);
}

// The result tells whether the path fitted; set_texte gives no such answer.
bool ImageStore::set_chemin(std::size_t offset, std::size_t largeur, std::string_view chemin) {
  verifie(offset, largeur);
  return win32::SetPathSlot(octets_.data() + offset, largeur, chemin);
}

void ImageStore::efface(std::size_t offset, std::size_t largeur) {
  verifie(offset, largeur);
  std::fill_n(octets_.data() + offset, largeur, std::uint8_t{0});
}

void ImageStore::remet_a_zero() { std::fill_n(octets_.data(), octets_.size(), std::uint8_t{0}); }

win32::StoreRead ImageStore::lit_prefixe(const std::string& chemin, std::size_t longueur) {
  return win32::ReadStore(chemin, octets_, longueur);
}

bool ImageStore::lit_et_complete(const std::string& chemin) {
  const win32::StoreRead lu = lit(chemin);
  if (lu == win32::StoreRead::Failed) return false;
  // A file already one record long is left untouched.
  if (lu == win32::StoreRead::Created ||
      win32::FileSize(chemin) != static_cast<std::int64_t>(taille()))
    ecrit(chemin);
  return true;
}

bool ImageStore::ecrit_prefixe(const std::string& chemin, std::size_t longueur) const {
  // A length beyond the record is brought down to its size, so the write never reads past the
  // buffer.
  return win32::WriteStore(chemin, octets_.data(), std::min(longueur, octets_.size()));
}

}  // namespace ostrel
