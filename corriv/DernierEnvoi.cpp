/*
 * Converts a mail's texts and list of paths to and from one fixed-size binary image. Reading and
 * writing share the offsets below, so moving one makes files already saved unreadable.
 */
#include "corriv/DernierEnvoi.h"

#include <cstdint>
#include <cstring>

#include "platform/win32/StoreFile.h"
#include "platform/win32/TextSlot.h"

namespace corriv {

namespace {
// The text slots adjoin: 520 + 260 = 780, then 780 + 90 = 870.
constexpr std::size_t kNom = 0, kSujet = 260, kCorps = 520, kDestinataire = 780, kChemins = 870,
                      kNombre = 26872;
}

void DernierEnvoi::lit(const std::string& fichier) {
  std::vector<std::uint8_t> image(Taille, 0);
  win32::ReadStore(fichier, image.data(), Taille);
  nom = win32::GetSlot(image.data() + kNom, 260);
  sujet = win32::GetSlot(image.data() + kSujet, 260);
  corps = win32::GetSlot(image.data() + kCorps, 260);
  destinataire = win32::GetSlot(image.data() + kDestinataire, 90);
  std::int32_t n = 0;
  std::memcpy(&n, image.data() + kNombre, 4);
  // The count comes from the file; unclamped, a damaged one would drive the loop beyond the path
  // slots.
  if (n < 0) n = 0;
  if (n > NombreChemins) n = NombreChemins;
  chemins.clear();
  for (int i = 0; i < n; ++i) chemins.push_back(win32::GetSlot(image.data() + kChemins + LargeurChemin * i, LargeurChemin));
}

std::vector<std::string> DernierEnvoi::ecrit(const std::string& fichier, bool* ok) const {
  std::vector<std::uint8_t> image(Taille, 0);
  win32::SetSlot(image.data() + kNom, 260, nom);
  win32::SetSlot(image.data() + kSujet, 260, sujet);
  win32::SetSlot(image.data() + kCorps, 260, corps);
  win32::SetSlot(image.data() + kDestinataire, 90, destinataire);
  std::vector<std::string> laisses;
  std::int32_t n = 0;
  for (const auto& c : chemins) {
    // A refused path leaves n unchanged, so the next one takes its slot: with the second of three
    // refused, the others fill slots 0 and 1.
    if (n == NombreChemins || !win32::SetPathSlot(image.data() + kChemins + LargeurChemin * n, LargeurChemin, c)) {
      laisses.push_back(c);
      continue;
    }
    ++n;
  }
  std::memcpy(image.data() + kNombre, &n, 4);
  const bool r = win32::WriteStore(fichier, image.data(), Taille);
  // A failed write shows only here; the returned list holds just the paths left out.
  if (ok) *ok = r;
  return laisses;
}

}  // namespace corriv
