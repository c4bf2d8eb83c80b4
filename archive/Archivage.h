#pragma once
// What the other parts of the main window may use of the archive slice
// besides its state (archive/EtatArchives.h): the FTP list and messages, the picture
// windows and the resize rules of the archive and FTP pages. Everything else of
// archive/ stays inside it.
#include "archive/Form1FtpListe.h"
#include "archive/TForm5.h"
#include "archive/TImageForm.h"
#include "archive/TextesArchives.h"
#include "archive/TextesFtp.h"

namespace ostrel {
namespace disposition {
class Table;
}

void regles_disposition_archivage(disposition::Table& t);
void regles_disposition_ftp(disposition::Table& t);

}  // namespace ostrel
