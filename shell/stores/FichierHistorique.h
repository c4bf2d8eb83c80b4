#pragma once
// The sent-mail history file from and to the mail tab's working history, in the
// layout and with the policy of the build's description.

namespace ostrel {

// Reads the store into the image (completing a missing or short file) and its
// entries into `liste_historique`. A file of another build's size is left
// untouched, and the user is told.
void lecture_historique();
// The start's reading of it, begun on a worker while the windows are made; the
// main window's construction takes what it read.
void lecture_historique_d_avance();
// Writes the working history: in place, or packed into slots 1..99.
// False when the file could not be written (or belongs to another build).
bool sauvegarde_historique();

}  // namespace ostrel
