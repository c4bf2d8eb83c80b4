#pragma once
// The collection edition's sent-mail history in the main window: the sent
// list at start, the history window, the entry a successful send records and
// the clean-up of the settings window. The store itself is the mechanism's,
// read at start and written at close in this edition's layout.
namespace ostrel {

class TForm1;

void applique_historique_brisane(TForm1& f);
// After a successful send, while the sent list holds 15 lines or fewer: the
// mail goes into the first free entry and its line into ComboBox13; Edit11
// becomes today's date.
void enregistre_envoi_brisane(TForm1& f);
// The history window Panel19 with the entries 1..99 that have a name.
void ouvre_historique_brisane(TForm1& f);

}  // namespace ostrel
