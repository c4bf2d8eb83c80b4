#pragma once
// clients.inf into the main window's working variables and back.

namespace ostrel {

// 1 when the file cannot be opened, else 0.
int lecture_clients();
// Keeps the address book as the file holds it at that moment; 1 when it cannot be written.
int sauvegarde_clients();

}  // namespace ostrel
