/*
 * Collects the paths that a record's fields refused and turns them into one warning. Callers pass
 * each setter's result to note while filling the record, then call signale once with the store's
 * name. The text is built by a separate function that takes the language as a parameter and shows
 * nothing itself.
 */
#include "family/CheminsRefuses.h"

#include <algorithm>

#include "platform/vcl/Application.h"
#include "family/Langues.h"
#include "family/Messages.h"

namespace ostrel {

namespace {

const Texte3 debut{"Chemin trop long pour être enregistré dans ", "Path too long to be saved in ",
                   "Percorso troppo lungo per essere registrato in "};
const Texte3 fin{" : il n'a pas été enregistré.\nRaccourcissez le nom du dossier ou du fichier :\n",
                 ": it was not saved.\nShorten the name of the folder or of the file:\n",
                 ": non è stato registrato.\nAccorciate il nome della cartella o del file:\n"};
const Texte3 autres{"... et ", "... and ", "... e "};

// A long list would make a box taller than the screen.
constexpr std::size_t MaxMontres = 8;

}  // namespace

std::string texte_chemins_refuses(const std::string& nom_store, const std::vector<std::string>& chemins,
                                  int langue) {
  std::string texte = choisit(debut, langue) + nom_store + choisit(fin, langue);
  // With ten paths, eight are listed and the line after them counts the other 2; with exactly
  // eight, no such line is added.
  for (std::size_t k = 0; k < chemins.size() && k < MaxMontres; ++k) texte += chemins[k] + "\n";
  if (chemins.size() > MaxMontres)
    texte += choisit(autres, langue) + std::to_string(chemins.size() - MaxMontres) + "\n";
  return texte;
}

void CheminsRefuses::note(bool range, const std::string& chemin) {
  // Duplicates are found by exact text, and the paths stay in the order of their first refusal.
  if (!range && std::find(chemins_.begin(), chemins_.end(), chemin) == chemins_.end())
    chemins_.push_back(chemin);
}

void CheminsRefuses::signale(const std::string& nom_store) const {
  if (chemins_.empty()) return;
  message_langue(texte_chemins_refuses(nom_store, chemins_, langue_interface), titre_message,
                 MB_OK | MB_ICONWARNING);
}

}  // namespace ostrel
