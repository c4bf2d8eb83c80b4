#pragma once
// What the other parts of the main window may use of the mail slice: the
// large-volume window and the resize rules of the mail page. Everything else
// of mail/ stays inside it.
#include "mail/TForm10.h"

namespace ostrel {
namespace disposition {
class Table;
}

void regles_disposition_mail(disposition::Table& t);

}  // namespace ostrel
