/*
 * Moves one mail between the working history and a fixed-size record. The six texts fill bytes 8
 * to 1567, and the 260 lines run from 1568 to 69168, the record's end.
 */
#include "editions/ostrel21/ArchiveMail.h"

#include <array>

#include "family/ListeHistorique.h"

namespace ostrel {

namespace {
// The entry's six texts, in the archive's order.
template <class H>
auto textes(H& h, int e) {
  // Being a template, it yields read-only or writable pointers according to the history given.
  // Reordering them changes the file format.
  return std::array{&h.dates_envoi[e], &h.destinataires_envoi[e], &h.expediteurs_envoi[e],
                    &h.noms_envoi[e],  &h.corps_envoi[e],         &h.objets_envoi[e]};
}
}  // namespace

// The reset comes first, so the caller sets the count afterwards.
void ArchiveMail::copie_depuis(const ListeHistorique& h, int entree) {
  remet_a_zero();
  const auto t = textes(h, entree);
  for (std::size_t k = 0; k < t.size(); ++k) set_texte(Textes + LargeurTexte * k, LargeurTexte, *t[k]);
  for (int l = 0; l < ListeHistorique::NombrePieces; ++l)
    set_texte(Lignes + LargeurTexte * l, LargeurTexte, h.pieces_envoi[entree][l]);
}

// Leaves the history's count to the caller.
void ArchiveMail::copie_vers(ListeHistorique& h, int entree) const {
  h.vide_entree(entree);
  const auto t = textes(h, entree);
  for (std::size_t k = 0; k < t.size(); ++k)
    *t[k] = texte(Textes + LargeurTexte * k, LargeurTexte);
  for (int l = 0; l < ListeHistorique::NombrePieces; ++l)
    h.pieces_envoi[entree][l] = texte(Lignes + LargeurTexte * l, LargeurTexte);
}

}  // namespace ostrel
