/*
 * Messages shown by the sent-mail panel when archiving or restoring stops; they tell the user
 * where the mail still is, so they must match the order of steps there.
 */
#include "editions/ostrel21/TextesOstrel21.h"

namespace ostrel::textes_ostrel21 {

// Serves two failures, the folder and the file; the final line break puts the path on its own
// line.
const Texte3 archive_non_ecrite{
    "Le mail n'a pas pu être archivé (dossier ou disque plein ?) : il reste dans l'historique.\n",
    "The mail could not be archived (folder or disk full?): it stays in the history.\n",
    "Il messaggio non ha potuto essere archiviato (cartella o disco pieno?): resta nella cronologia.\n"};
// 69168 repeats ArchiveMail::Taille as text; change both together.
const Texte3 pas_une_archive{
    "Ce fichier n'est pas une archive de mail (69168 octets dans un dossier daté de Mails) : il n'a été ni "
    "lu ni supprimé.\n",
    "This file is not a mail archive (69168 bytes in a dated folder of Mails): it was neither read nor "
    "deleted.\n",
    "Questo schedario non è un archivio di messaggio (69168 byte in una cartella datata di Mails): non è stato "
    "né letto né soppresso.\n"};
// 99 stands for entries 1 to 99. Nothing is appended, hence no final line break.
const Texte3 historique_plein{
    "L'historique des envois est plein (99 mails) : le mail n'a pas été désarchivé et son fichier est gardé.",
    "The sent-mail history is full (99 mails): the mail was not restored and its file is kept.",
    "La cronologia dei messaggi spediti è piena (99 messaggi): il messaggio non è stato ripristinato e il suo "
    "schedario è conservato."};
// Shown when the mail is already back in the history in memory but its file has not been deleted.
const Texte3 historique_non_ecrit{
    "L'historique des envois n'a pas pu être écrit : le mail désarchivé reste aussi dans son fichier.\n",
    "The sent-mail history could not be written: the restored mail stays in its file too.\n",
    "La cronologia dei messaggi spediti non ha potuto essere scritta: il messaggio ripristinato resta anche nel "
    "suo schedario.\n"};

}  // namespace ostrel::textes_ostrel21
