#pragma once
// The second build's sent-mail panel: one mail at a time archived into a file
// of its own in the day's folder under Mails, and restored into the history.
#include <string>

namespace ostrel {

class TForm1;

// The handlers and form differences of the panel, once the form resource is built.
void applique_panneau_envois(TForm1& f);

// The panel lists entries 1..99 with a recipient (SpeedButton2101).
void ouvre_panneau_envois(TForm1& f);
// Archives the selected mail (SpeedButton1346).
void archive_mail_choisi(TForm1& f);
// Restores the selected archive file (SpeedButton1345).
void restaure_archive_choisie(TForm1& f);

// A free archive name in `dossier`: the subject made one safe name, " (", the
// first number from `n` not yet taken, ")"; at most 49 bytes.
std::string nom_archive_libre(const std::string& dossier, const std::string& objet, int n);

}  // namespace ostrel
