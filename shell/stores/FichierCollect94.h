#pragma once
// collect94.bin and collect94_old.bin, the earlier collection build's one
// record, from and to the main window's working variables. The record holds
// the lists this build keeps instead of collection.inf: its recipients and
// its remembered sender live here with the record's image.
#include <array>
#include <string>

#include "family/BlocCollect94.h"

namespace ostrel {

struct EtatCollect94 {
  BlocCollect94 bloc_collect94;
  std::array<std::string, 15> historique_destinataires;  // 1..14 shown
  std::string emetteur_memorise;
};
extern EtatCollect94 etat_collect94;

inline BlocCollect94& bloc_collect94 = etat_collect94.bloc_collect94;
inline std::array<std::string, 15>& historique_destinataires = etat_collect94.historique_destinataires;
inline std::string& emetteur_memorise = etat_collect94.emetteur_memorise;

// At start (the constructor, before it applies language and access mode).
// A file that cannot be read is named to the user; memory keeps its values.
void lecture_collect94();
// "Restauration": collect94_old.bin into memory (made from the image when missing).
void lecture_collect94_ancien();
// Each language command, after it set the language.
void sauvegarde_collect94();
// At close: collect94.bin, then collect94_old.bin from the same image.
void fermeture_collect94();

}  // namespace ostrel
