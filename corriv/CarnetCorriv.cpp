#include "corriv/CarnetCorriv.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "family/CarnetClients.h"
#include "family/ChampSecret.h"
#include "platform/win32/StoreFile.h"
#include "platform/win32/TextSlot.h"

namespace corriv {

namespace {

using ostrel::CarnetClients;

std::int32_t entier(const std::uint8_t* p) {
  return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
void set_entier(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

}  // namespace

int CarnetCorriv::lit(const std::string& chemin) {
  if (win32::ReadStore(chemin, image_.data(), Taille) == win32::StoreRead::Failed) return 1;
  mot_de_passe = ostrel::mot_de_passe_du_champ(
      win32::GetSlot(image_.data() + CarnetClients::OffsetMotDePasse, CarnetClients::LargeurMotDePasse));
  expediteur = win32::GetSlot(image_.data() + OffsetExpediteur, LargeurExpediteur);
  // Any value but 1 means the password is not remembered.
  memorise = entier(image_.data() + OffsetDrapeau) == 1 ? 1 : 0;
  if (memorise == 0) mot_de_passe.clear();
  expediteur_lu_ = expediteur;
  mot_de_passe_lu_ = mot_de_passe;
  memorise_lu_ = memorise;
  return 0;
}

int CarnetCorriv::nombre_adresses() const {
  const std::int32_t n = entier(image_.data() + CarnetClients::OffsetNombreAdresses);
  return n < 0 ? 0 : n > CarnetClients::NombreAdresses ? CarnetClients::NombreAdresses : n;
}

std::string CarnetCorriv::adresse(int k) const {
  return win32::GetSlot(image_.data() + CarnetClients::LargeurAdresse * k, CarnetClients::LargeurAdresse);
}

int CarnetCorriv::ecrit(const std::string& chemin) {
  // The whole file as it is now: everything past the part stays as it was.
  std::vector<std::uint8_t> fichier;
  {
    std::ifstream f(chemin, std::ios::binary);
    if (f) fichier.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  const bool nouveau = fichier.size() < Taille;
  if (nouveau) {
    // A missing or short file gets the part as read (zero where nothing was).
    const std::size_t avant = fichier.size();
    fichier.resize(Taille, 0);
    std::memcpy(fichier.data() + avant, image_.data() + avant, Taille - avant);
  }
  std::uint8_t* p = fichier.data();
  // The address book and its count go back as read: the bytes are already there.
  const std::string a_garder = memorise == 1 ? mot_de_passe : std::string();
  const std::string garde_lu = memorise_lu_ == 1 ? mot_de_passe_lu_ : std::string();
  if (a_garder != garde_lu || memorise != memorise_lu_) {
    const std::string champ = win32::GetSlot(p + CarnetClients::OffsetMotDePasse, CarnetClients::LargeurMotDePasse);
    const std::string protege = ostrel::champ_protege(champ, a_garder, CarnetClients::LargeurMotDePasse - 1);
    std::memset(p + CarnetClients::OffsetMotDePasse, 0, CarnetClients::LargeurMotDePasse);
    win32::SetSlot(p + CarnetClients::OffsetMotDePasse, CarnetClients::LargeurMotDePasse, protege);
  } else {
    // A clear-text password of an older file is protected at this save.
    const std::string champ = win32::GetSlot(p + CarnetClients::OffsetMotDePasse, CarnetClients::LargeurMotDePasse);
    if (memorise == 1 && !a_garder.empty() && champ == a_garder) {
      const std::string protege = ostrel::champ_protege(champ, a_garder, CarnetClients::LargeurMotDePasse - 1);
      std::memset(p + CarnetClients::OffsetMotDePasse, 0, CarnetClients::LargeurMotDePasse);
      win32::SetSlot(p + CarnetClients::OffsetMotDePasse, CarnetClients::LargeurMotDePasse, protege);
    }
  }
  // The sender and the flag share the main program's longer login field: written only when changed.
  if (expediteur != expediteur_lu_) {
    std::memset(p + OffsetExpediteur, 0, LargeurExpediteur);
    win32::SetSlot(p + OffsetExpediteur, LargeurExpediteur, expediteur);
  }
  if (memorise != memorise_lu_) set_entier(p + OffsetDrapeau, memorise);
  if (!win32::WriteStore(chemin, fichier.data(), fichier.size())) return 1;
  std::memcpy(image_.data(), fichier.data(), Taille);
  expediteur_lu_ = expediteur;
  mot_de_passe_lu_ = mot_de_passe;
  memorise_lu_ = memorise;
  return 0;
}

}  // namespace corriv
