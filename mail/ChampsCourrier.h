#pragma once
// Reading the mail tab's fields the same way wherever a message is built: the
// recipient text split into addresses, the date field as day/month/year.
#include <string>
#include <vector>

namespace ostrel {

// The recipient text split at each comma outside a double-quoted display name;
// pieces trimmed, empty ones dropped, "Name" <address> giving the address.
std::vector<std::string> decoupe_destinataires(const std::string& texte);

struct DateCourrier {
  int jour = 0, mois = 0, annee = 0;
};
// "d/m/yyyy" (leading zeros allowed, blanks around ignored), whatever the
// locale; false for a text that is no real date.
bool lit_date_courrier(const std::string& texte, DateCourrier& date);

}  // namespace ostrel
