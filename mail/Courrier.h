#pragma once
// What the other parts of the main window may use of the mail slice: the
// large-volume window, the resize rules of the mail page, the sent-mail
// lists' slot map and archive folders, and the mail tab's texts, which an
// edition's own mail panel shows too. Everything else of mail/ stays inside it.
#include <string>

#include "mail/TForm10.h"
#include "mail/TextesCourrier.h"

class TStrings;

namespace ostrel {
namespace disposition {
class Table;
}

void regles_disposition_mail(disposition::Table& t);

// Each item of ComboBox13 and ListBox11 carries the history entry (0..99) it
// stands for; an item that stands for none carries marque_slot(-1).
void* marque_slot(int entree);
int slot_de(TStrings* items, int index);  // -1 for none
// The folder Mails of the program folder, and the name of today's dated folder in it.
std::string dossier_mails();
std::string nom_dossier_du_jour();

}  // namespace ostrel
