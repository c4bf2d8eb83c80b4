/*
 * Turns one line of an FTP listing into an entry name and a folder flag, gives a line its picture
 * number, and stores the last server's host. A listing line is cut into blank-separated fields; a
 * first field shaped like Unix rights sends it down the Unix path, and other lines are tried as
 * DOS style. Both paths cut the name out of the line itself rather than joining fields, so inner
 * blanks survive, and both pass it through nom_utilisable. An empty result means no usable entry,
 * and the folder flag is then false.
 */
#include "archive/Form1FtpListe.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "platform/net/IdFTP.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {

// Half-open range of offsets into the line: a field covers debut up to, but not including, fin.
struct Champ {
  std::size_t debut, fin;
};

std::vector<Champ> champs(const std::string& l) {
  std::vector<Champ> c;
  std::size_t i = 0;
  while (i < l.size()) {
    while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
    if (i >= l.size()) break;
    const std::size_t d = i;
    while (i < l.size() && l[i] != ' ' && l[i] != '\t') ++i;
    c.push_back({d, i});
  }
  return c;
}

bool tout_chiffres(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char ch : s)
    if (!std::isdigit(ch)) return false;
  return true;
}

bool est_mois(const std::string& s) {
  static const char* const mois[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};
  if (s.size() != 3) return false;
  for (const char* m : mois)
    if (strncasecmp(s.c_str(), m, 3) == 0) return true;
  return false;
}

// "10:30", "2024"
bool est_heure_ou_annee(const std::string& s) {
  // Four digits pass as a year. Otherwise digits must stand on both sides of the first colon, so
  // "10:30" passes and "10:30:00" does not.
  if (tout_chiffres(s)) return s.size() == 4;
  const auto p = s.find(':');
  return p != std::string::npos && tout_chiffres(s.substr(0, p)) && tout_chiffres(s.substr(p + 1));
}

bool droits_unix(const std::string& s) {
  // Only the first ten characters are checked, so a longer field such as "drwxr-xr-x+" still
  // passes.
  if (s.size() < 10 || std::strchr("-dlbcps", s[0]) == nullptr) return false;
  for (std::size_t i = 1; i < 10; ++i)
    if (std::strchr("rwxsStT-", s[i]) == nullptr) return false;
  return true;
}

std::string nom_utilisable(const std::string& nom) { return net::nom_ftp_valide(nom) ? nom : std::string(); }

}  // namespace

std::string ftp_analyse_ligne_liste(const std::string& brute, bool& dossier) {
  dossier = false;
  std::string l = brute;
  while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.pop_back();
  const auto c = champs(l);
  if (c.empty()) return "";
  auto texte = [&](std::size_t k) { return l.substr(c[k].debut, c[k].fin - c[k].debut); };
  const std::string premier = texte(0);
  if (droits_unix(premier)) {
    // The date is a month, a day and a time or a year; the name follows it.
    for (std::size_t k = 2; k + 2 < c.size(); ++k) {
      // The date is searched for because its position varies. In "-rw-r--r-- 1 500 500 1234 Jan 12
      // 10:30 a b.txt" it is found at k = 5 and the name is "a b.txt"; without the group it would
      // be at k = 4.
      if (!est_mois(texte(k)) || !tout_chiffres(texte(k + 1)) || !est_heure_ou_annee(texte(k + 2)))
        continue;
      // A date with nothing after it is no entry. Leaving here also keeps fin + 1 below from
      // passing the end of the line, where substr would throw.
      if (k + 3 >= c.size()) return "";
      // The name starts after the one blank that follows the date, so that
      // a name led by blanks keeps them and can be fetched.
      std::string nom = l.substr(c[k + 2].fin + 1);
      if (premier[0] == 'l') {
        const auto fleche = nom.find(" -> ");
        if (fleche != std::string::npos) nom.erase(fleche);
      }
      dossier = premier[0] == 'd';
      const std::string n = nom_utilisable(nom);
      if (n.empty()) dossier = false;
      return n;
    }
    return "";
  }
  // DOS style: date, time, "<DIR>" or a size, name.
  if (c.size() >= 4 && std::isdigit(static_cast<unsigned char>(premier[0])) &&
      premier.find_first_of("-/.") != std::string::npos &&
      std::isdigit(static_cast<unsigned char>(texte(1)[0])) && texte(1).find(':') != std::string::npos) {
    const std::string troisieme = texte(2);
    const bool est_dossier = troisieme == "<DIR>";
    if (!est_dossier && !tout_chiffres(troisieme)) return "";
    // The name runs to the end of the line: "01-15-24 10:30AM <DIR> my docs" gives "my docs", a
    // folder.
    const std::string n = nom_utilisable(l.substr(c[3].debut));
    dossier = est_dossier && !n.empty();
    return n;
  }
  return "";
}

int ftp_image_ligne(const std::string& ligne, bool dossier) {
  if (dossier) return 18;
  // Tested before the table, which compares three characters and would see only "tml".
  if (ligne.size() >= 4 && ligne.compare(ligne.size() - 4, 4, "html") == 0) return 14;
  if (ligne.size() < 3) return 10;
  const std::string fin = ligne.substr(ligne.size() - 3);
  static const struct {
    const char* fin;
    int image;
  } table[] = {{"mov", 1}, {"MOV", 1}, {"AVI", 1}, {"avi", 1}, {"doc", 2},  {"xls", 5},
               {"zip", 7}, {"rar", 7}, {"exe", 8}, {"BMP", 9}, {"JPG", 9},  {"bmp", 9},
               {"jpg", 9}, {"tif", 9}, {"gif", 9}, {"rtf", 10}, {"txt", 10}, {"pdf", 11},
               {"inf", 12}, {"ppt", 13}, {"htm", 14}, {"php", 14}, {"asp", 14}, {"msg", 15},
               {"psd", 16}, {"pst", 17}};
  for (const auto& e : table)
    if (fin == e.fin) return e.image;
  return 10;
}

bool ftp_memorise_serveur(const std::string& hote, const std::string& cle) {
  // Beside the program folder's stores: the folder of the program file is
  // read-only once installed.
  std::string dossier = dossier_installation;
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  std::string valeur = hote;
  for (char& ch : valeur)
    if (ch == '\r' || ch == '\n' || ch == '\0') ch = ' ';
  // The file is written whole with this single key, so nothing it held before is kept. The blanks
  // put in place of line breaks above hold the value on one line.
  const std::string contenu = "[Server]\r\n" + cle + "=" + valeur + "\r\n";
  return win32::WriteFileAtomically(dossier + "FtpHost.ini", contenu.data(), contenu.size(), 0600);
}

}  // namespace ostrel
