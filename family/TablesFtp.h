#pragma once
// The working FTP server list (slot 0 the entry being edited, 1..15 stored) and
// its three tables in a settings record, the passwords there protected.
#include <array>
#include <string>

#include "family/ChampSecret.h"

namespace ostrel {

struct TablesFtp {
  static constexpr int Nombre = 16;
  std::array<std::string, Nombre>& serveurs;
  std::array<std::string, Nombre>& utilisateurs;
  std::array<std::string, Nombre>& mots_de_passe;  // held revealed
};

// Slots 1..15 of the record into the working tables, the passwords revealed.
template <class Store>
void repand_ftp(const Store& store, const TablesFtp& t) {
  for (int k = 1; k < TablesFtp::Nombre; ++k) {
    t.serveurs[k] = store.serveur_ftp(k);
    t.utilisateurs[k] = store.utilisateur_ftp(k);
    t.mots_de_passe[k] = mot_de_passe_du_champ(store.champ_mot_de_passe_ftp(k));
  }
}

// Slots 1..15 of the working tables into the record, the passwords protected.
// Slot 0 is kept as read, but an older store may hold its password in clear:
// it is protected like the others.
template <class Store>
void range_ftp(Store& store, const TablesFtp& t) {
  const std::size_t max = Store::LargeurTexte - 1;
  store.set_champ_mot_de_passe_ftp(0, champ_garde_protege(store.champ_mot_de_passe_ftp(0), max));
  for (int k = 1; k < TablesFtp::Nombre; ++k) {
    store.set_serveur_ftp(k, t.serveurs[k]);
    store.set_utilisateur_ftp(k, t.utilisateurs[k]);
    store.set_champ_mot_de_passe_ftp(k, champ_protege(store.champ_mot_de_passe_ftp(k), t.mots_de_passe[k], max));
  }
}

}  // namespace ostrel
