#pragma once
// archive_mail: one archived sent mail, the whole content of its file under a
// dated folder of Mails: the history's count, then one entry's six texts and
// its 260 attachment lines, in the history's order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "family/HistoriqueEnvois.h"
#include "family/ImageStore.h"

namespace ostrel {

struct ListeHistorique;

class ArchiveMail : public ImageStore {
 public:
  static constexpr std::size_t Taille = 69168;
  static constexpr std::size_t LargeurTexte = 260;
  static constexpr std::size_t Textes = 8;     // date, recipient, sender, name, body, subject
  static constexpr std::size_t Lignes = 1568;  // line l at Lignes + 260 x l

  ArchiveMail() : ImageStore(Taille) {}

  std::int32_t nombre_envois() const { return entier(0); }
  void set_nombre_envois(std::int32_t v) { set_entier(0, v); }

  // mail_courant from and to entry `entree` of the working history.
  void copie_depuis(const ListeHistorique& h, int entree);
  void copie_vers(ListeHistorique& h, int entree) const;

  std::string texte_de(HistoriqueEnvois::Table t) const { return texte(Textes + LargeurTexte * t, LargeurTexte); }
};

}  // namespace ostrel
