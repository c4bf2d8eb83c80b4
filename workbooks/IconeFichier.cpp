/*
 * Maps a file name to an icon index by comparing its last three characters with a fixed table, and
 * falls back to icone_autre when nothing matches.
 */
#include "workbooks/IconeFichier.h"

#include <cstring>

namespace ostrel {

int icone_fichier(const std::string& texte) {
  struct Ligne {
    const char* cle;
    int icone;
  };
  static const Ligne table[] = {
      {"mov", 1},  {"MOV", 1},  {"AVI", 1},  {"avi", 1},  {"BMP", 9},  {"JPG", 9},
      {"bmp", 9},  {"jpg", 9},  {"tif", 9},  {"gif", 9},  {"doc", 2},  {"xls", 5},
      {"zip", 7},  {"rar", 7},  {"exe", 8},  {"rtf", 10}, {"txt", 10}, {"pdf", 11},
      {"inf", 12}, {"ppt", 13}, {"htm", 14}, {"php", 14}, {"asp", 14}, {"msg", 15},
      {"psd", 16}, {"pst", 17}};
  const std::string fin = texte.size() > 3 ? texte.substr(texte.size() - 3) : texte;
  for (const Ligne& l : table)
    if (fin == l.cle) return l.icone;
  // The last three characters of "page.html" are "tml", which no row holds, so this ending needs
  // its own test.
  if (texte.size() >= 4 && texte.compare(texte.size() - 4, 4, "html") == 0) return 14;
  return icone_autre;
}

}  // namespace ostrel
