/*
 * Splits the links out of a list of file names and tells the user which ones were left out. The
 * list returned by retire_liens is what signale_liens expects, so a caller filters first, copies
 * what remains in noms, then reports.
 */
#include "family/LiensRecus.h"

#include <algorithm>

#include "family/Messages.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/win32/FolderChecks.h"

namespace ostrel {

const Texte3 liens_non_copies{
    "Ces liens ne sont pas copiés : ils désignent un fichier situé ailleurs, qui n'a pas été choisi :\n",
    "These links are not copied: they point to a file elsewhere, which was not chosen:\n",
    "Questi collegamenti non sono copiati: indicano un file situato altrove, che non è stato scelto:\n"};

std::vector<std::string> retire_liens(const std::string& dossier, std::vector<std::string>& noms) {
  std::vector<std::string> liens;
  const auto lien = [&](const std::string& nom) { return win32::IsLink(dossier + "/" + nom); };
  // The links are collected before the erase, because remove_if leaves unspecified values in the
  // tail it frees. Both passes keep the relative order of the names.
  std::copy_if(noms.begin(), noms.end(), std::back_inserter(liens), lien);
  noms.erase(std::remove_if(noms.begin(), noms.end(), lien), noms.end());
  return liens;
}

void signale_liens(const std::vector<std::string>& liens, const Texte3& titre) {
  if (liens.empty()) return;
  std::string texte = choisit(liens_non_copies, langue_interface);
  for (const std::string& nom : liens) texte += nom + "\n";
  message_langue(texte, titre, MB_OK | MB_ICONWARNING);
}

}  // namespace ostrel
