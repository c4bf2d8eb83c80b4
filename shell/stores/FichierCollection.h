#pragma once
// collection.inf from and to the main window's working lists.

namespace ostrel {

// Also spreads the navigation settings and the FTP lists from the settings image.
void lecture_collection();
// Also refreshes them in the settings image, without writing the settings store.
void sauvegarde_collection();

}  // namespace ostrel
