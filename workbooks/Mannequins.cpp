/*
 * Reads a number out of a project's file name, and builds a .bmp name from a number or from a
 * project name. Folders are stripped before the name is searched, so digits and underscores in the
 * path don't count. Zero, an empty string or "NULL" means nothing matched.
 */
#include "workbooks/Mannequins.h"

#include <cstdint>
#include <limits>

#include "platform/win32/Files.h"

namespace ostrel {

namespace {
bool chiffre(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// A failed find can be passed straight in and gives 0; "a_b12c3" from its underscore gives 12.
int nombre_apres(const std::string& texte, std::size_t position) {
  if (position == std::string::npos) return 0;
  std::size_t i = position;
  while (i < texte.size() && !chiffre(texte[i])) ++i;
  if (i >= texte.size()) return 0;
  std::int64_t n = 0;
  for (; i < texte.size() && chiffre(texte[i]); ++i) {
    n = n * 10 + (texte[i] - '0');
    // Tested after each digit, so the 64-bit n cannot overflow either; 2147483648 gives 0, not a
    // wrapped int.
    if (n > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  return static_cast<int>(n);
}

std::string nom_sans_dossier(const std::string& chemin) {
  const std::size_t sep = chemin.find_last_of("\\/");
  return sep == std::string::npos ? chemin : chemin.substr(sep + 1);
}

int numero_mannequin_nom(const std::string& projet) {
  const std::string nom = nom_sans_dossier(projet);
  return nombre_apres(nom, nom.find('_'));
}

int numero_mannequin_projet(const std::string& projet) {
  if (projet.empty() || !win32::FileExists(projet)) return 0;
  return numero_mannequin_nom(projet);
}

std::string nom_fichier_mannequin(int numero) {
  const char* prefixe = nullptr;
  if (numero >= 1 && numero <= 99) prefixe = "man_";
  else if (numero >= 100 && numero <= 199) prefixe = "Homme_";
  else if (numero >= 200 && numero <= 299) prefixe = "Femme_";
  else if (numero >= 300 && numero <= 399) prefixe = "Enfant_";
  else return {};
  return prefixe + std::to_string(numero) + ".bmp";
}

std::string nom_mannequin_projet(const std::string& projet) {
  std::string base = nom_sans_dossier(projet);
  const std::size_t point = base.rfind('.');
  if (point != std::string::npos) base.erase(point);
  auto finit_par = [&base](const std::string& fin) {
    return base.size() >= fin.size() && base.compare(base.size() - fin.size(), fin.size(), fin) == 0;
  };
  // The underscore makes the match exact: "robe_12" fails "_2" and matches "_12", while "robe_05"
  // matches nothing and gives "NULL".
  for (int n = 1; n <= 99; ++n)
    if (finit_par("_" + std::to_string(n))) return "man_" + std::to_string(n) + ".bmp";
  return "NULL";
}

}  // namespace ostrel
