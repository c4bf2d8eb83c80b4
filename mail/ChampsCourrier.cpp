/*
 * Turns the text of two mail fields into values: one scan cuts a recipient list at its commas,
 * another reads a day/month/year date digit by digit and fills the result only once the whole text
 * has passed.
 */
#include "mail/ChampsCourrier.h"

#include <cctype>

namespace ostrel {

std::vector<std::string> decoupe_destinataires(const std::string& texte) {
  std::vector<std::string> adresses;
  std::string piece;
  bool cite = false;
  auto pousse = [&] {
    const auto a = piece.find_first_not_of(" \t"), b = piece.find_last_not_of(" \t");
    if (a == std::string::npos) return piece.clear();
    std::string adresse = piece.substr(a, b - a + 1);
    // "Name" <address>: the envelope takes the address.
    const auto ouvre = adresse.rfind('<'), ferme = adresse.rfind('>');
    if (ouvre != std::string::npos && ferme != std::string::npos && ferme > ouvre)
      adresse = adresse.substr(ouvre + 1, ferme - ouvre - 1);
    if (!adresse.empty()) adresses.push_back(adresse);
    piece.clear();
  };
  for (char c : texte) {
    if (c == '"') cite = !cite;
    if (c == ',' && !cite) pousse();
    else piece += c;
  }
  // No comma follows the last piece, so it is pushed here.
  pousse();
  return adresses;
}

bool lit_date_courrier(const std::string& texte, DateCourrier& date) {
  int champs[3] = {0, 0, 0};
  int n = 0;
  std::size_t i = texte.find_first_not_of(' ');
  const std::size_t fin = texte.find_last_not_of(' ');
  if (i == std::string::npos) return false;
  for (; n < 3; ++n) {
    int chiffres = 0;
    long v = 0;
    // At most five digits are read; a sixth stays unread and fails the slash test or the end test.
    while (i <= fin && std::isdigit(static_cast<unsigned char>(texte[i])) && chiffres < 5) {
      v = v * 10 + (texte[i] - '0');
      ++i;
      ++chiffres;
    }
    if (chiffres == 0) return false;
    champs[n] = static_cast<int>(v);
    if (n < 2) {
      if (i > fin || texte[i] != '/') return false;
      ++i;
    }
  }
  if (i <= fin) return false;
  const int j = champs[0], m = champs[1], a = champs[2];
  if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1) return false;
  static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  // February gets 28 + 1 = 29 days in 2000, which divides by 400, but 28 in 1900, which divides
  // only by 100.
  if (j > jours[m - 1] + (m == 2 && bissextile ? 1 : 0)) return false;
  date = {j, m, a};
  return true;
}

}  // namespace ostrel
