#pragma once
// historique.inf from and to the mail tab's working history.

namespace ostrel {

// Reads historique.inf into the image (completing a missing or short file) and
// the entries with a recipient into `liste_historique`.
void lecture_historique();
// Packs the entries with a recipient into slots 1..99 and writes the store.
void sauvegarde_historique();

}  // namespace ostrel
