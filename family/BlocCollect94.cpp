/*
 * Moves one settings record between a fixed-size image, its files and the caller's variables.
 * Reading loads a file into the image, then copies the image out through the references of
 * MemoireCollect94. Saving goes the other way: the fields are set first, then the image is written
 * whole. Both files are served by the same image, so each write stores what the last load or fill
 * left there.
 */
#include "family/BlocCollect94.h"

#include <stdexcept>

#include "family/Langues.h"

namespace ostrel {

namespace {

const Texte3 illisible{
    "Le fichier « %1 » ne peut pas être lu : ce n'est pas un fichier, ou sa lecture n'est pas "
    "permise.\nLes réglages et les listes gardent leurs valeurs actuelles.\n",
    "The file \"%1\" cannot be read: it is not a file, or reading it is not allowed.\nThe "
    "settings and lists keep their current values.\n",
    "Il file « %1 » non può essere letto: non è un file, o la sua lettura non è permessa.\nLe "
    "impostazioni e le liste conservano i loro valori attuali.\n"};

}  // namespace

std::size_t BlocCollect94::offset_recent(int k) {
  // Slot 0 has no place in the record, so slot 1 sits at 292 itself.
  if (k < 1 || k > DernierRecentStocke) throw std::out_of_range("recent project slot");
  return 292 + LargeurTexte * static_cast<std::size_t>(k - 1);
}

std::size_t BlocCollect94::offset_destinataire(int k) {
  if (k < 0 || k >= NombreDestinataires) throw std::out_of_range("recipient slot");
  return 3932 + LargeurTexte * static_cast<std::size_t>(k);
}

win32::StoreRead BlocCollect94::lit_generation(const std::string& fichier, MemoireCollect94& m) {
  const win32::StoreRead lu = lit(fichier);
  if (lu == win32::StoreRead::Failed) return lu;
  // The original appended the image at every read; here a file only ever holds
  // one record, and only a missing one is written at reading.
  if (lu == win32::StoreRead::Created) ecrit(fichier);
  // Also runs after Created: memory then takes the image's values, replacing changes not yet saved
  // into it.
  repand(m);
  return lu;
}

void BlocCollect94::repand(MemoireCollect94& m) const {
  m.langue = langue_connue();
  for (int k = 1; k <= DernierRecentStocke; ++k) m.projets_recents[k] = projet_recent(k);
  for (int k = 0; k < NombreDestinataires; ++k) m.historique_destinataires[k] = destinataire(k);
  m.emetteur_memorise = emetteur();
  m.acces_par_menu = acces_par_menu();
  repand_ftp(m.ftp);
}

bool BlocCollect94::sauvegarde(const std::string& dossier, const MemoireCollect94& m, CheminsRefuses& refuses) {
  set_langue(m.langue);
  for (int k = 1; k <= DernierRecentStocke; ++k)
    refuses.note(set_projet_recent(k, m.projets_recents[k]), m.projets_recents[k]);
  // Unlike the paths above, a recipient's setter returns nothing, so none is noted in `refuses`.
  for (int k = 0; k < NombreDestinataires; ++k) set_destinataire(k, m.historique_destinataires[k]);
  set_emetteur(m.emetteur_memorise);
  set_acces_par_menu(m.acces_par_menu);
  range_ftp(m.ftp);
  return ecrit(chemin(dossier));
}

bool BlocCollect94::sauvegarde_fermeture(const std::string& dossier, const MemoireCollect94& m,
                                         CheminsRefuses& refuses) {
  const bool courant = sauvegarde(dossier, m, refuses);
  // The first save has already filled the image. Writing stands left of && so that the second file
  // is attempted even when the first write failed.
  return ecrit(chemin_ancien(dossier)) && courant;
}

std::string texte_collect94_illisible(const std::string& fichier, std::int32_t langue) {
  std::string texte = choisit(illisible, langue);
  // Each language's text must hold %1: without it, find gives npos and replace throws
  // std::out_of_range.
  texte.replace(texte.find("%1"), 2, fichier);
  return texte;
}

}  // namespace ostrel
