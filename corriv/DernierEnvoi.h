#pragma once
// liste_envoie.inf: the last sending (name, subject, body, recipient and the
// paths of the send list), 26,876 bytes.
#include <cstddef>
#include <string>
#include <vector>

namespace corriv {

struct DernierEnvoi {
  static constexpr std::size_t Taille = 26876;
  static constexpr int NombreChemins = 100;
  static constexpr std::size_t LargeurChemin = 260;

  std::string nom, sujet, corps, destinataire;
  std::vector<std::string> chemins;

  // Reads the record (a missing file is created empty); bytes the file lacks read as zero.
  void lit(const std::string& fichier);
  // Writes the record through a temporary file. A path that does not fit its
  // field is left out, never cut: the paths left out are returned.
  std::vector<std::string> ecrit(const std::string& fichier, bool* ecrit_ok = nullptr) const;
};

}  // namespace corriv
