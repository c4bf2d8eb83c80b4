#pragma once
// The archive tab of the earlier collection build: an opened archive is never
// written back; a click on one of its files plays, previews or describes it.
namespace ostrel {

class TForm1;

// Double click on an archive: unpacked into the year's temp folder and listed.
void ouvre_archive_brisane15(TForm1& f);
// Click on a file of the opened archive, decided by its extension.
void clic_fichier_archive_brisane15(TForm1& f);
// "Archiver": every file of the chosen collection but "prov.bmp" (or, on
// "-> Autre", the name panel as in the main program).
void archive_collection_brisane15(TForm1& f);
// "Suite" of the name panel: the selected workstation files into that archive.
void archive_poste_brisane15(TForm1& f);

void applique_archives_brisane15(TForm1& f);

}  // namespace ostrel
