#pragma once
// The sent-mail history as the mail tab works on it: 100 entries of six texts
// and 260 attachment paths, with the count word of the store.
#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

struct ListeHistorique {
  static constexpr int NombreEntrees = 100;
  static constexpr int NombrePieces = 260;

  std::int32_t nombre_envois = 0;  // last entry index
  std::array<std::string, NombreEntrees> dates_envoi;
  std::array<std::string, NombreEntrees> destinataires_envoi;  // an entry exists when this is not empty
  std::array<std::string, NombreEntrees> expediteurs_envoi;
  std::array<std::string, NombreEntrees> noms_envoi;  // sender company
  std::array<std::string, NombreEntrees> corps_envoi;
  std::array<std::string, NombreEntrees> objets_envoi;
  std::array<std::array<std::string, NombrePieces>, NombreEntrees> pieces_envoi;

  static constexpr int NombreTextes = 6;

  // Empties entry i: its six texts and its attachments.
  void vide_entree(int i);
  // The k-th text table in the stores' order: dates, recipients, sender
  // addresses, names, bodies, subjects.
  std::array<std::string, NombreEntrees>& table(int k);
  const std::array<std::string, NombreEntrees>& table(int k) const;
  // The entry a new mail takes: the first of 1..99 with neither a name nor a
  // recipient, so that no kept entry is written over; 0 when none is free.
  int premiere_entree_libre() const;
};

}  // namespace ostrel
